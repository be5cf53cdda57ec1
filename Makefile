# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
GENERATOR  ?= Ninja

.PHONY: all deps build run test test-fast test-sanitize bench fuzz package screenshots format clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j$(JOBS)

run: build
	@if [ -x $(BUILD)/src/app/lumetrix ]; then \
	    if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	        echo "No display: starting Lumetrix under xvfb-run (nothing will be visible)."; \
	        xvfb-run -a $(BUILD)/src/app/lumetrix; \
	    else $(BUILD)/src/app/lumetrix; fi; \
	else $(BUILD)/src/cli/lumetrix-css --help; fi

# Every test, then every test again under AddressSanitizer + UndefinedBehaviorSanitizer.
test: test-fast test-sanitize

test-fast: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DLUMETRIX_SANITIZE=ON -DLUMETRIX_BUILD_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS) -LE no-sanitize

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

fuzz: deps
	cmake -S fuzz -B $(BUILD)-fuzz -G $(GENERATOR) -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(BUILD)-fuzz -j$(JOBS)

package: build
	cd $(BUILD) && cpack -G DEB

screenshots: build
	scripts/screenshots

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BUILD)-fuzz
