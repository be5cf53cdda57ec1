# The two set-up commands: `make run` and `make test`. Both install what is missing first:
# `make run` what building and running need, `make test` also what the tests need
# (scripts/install-deps run|test).
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= $(BUILD)-fuzz
JOBS       ?= $(shell nproc)
GENERATOR  ?= Ninja
# Seconds each reader of outside input is fuzzed for in `make test`, FUZZ_JOBS at a time.
FUZZ_TIME  ?= 60
FUZZ_JOBS  ?= 2
FUZZ_TARGETS = scheme css_color recovery cli palette_gpl palette_dtcg

# Warnings are errors in every build made here (and so in CI).
CONFIGURE = cmake -S . -G $(GENERATOR) -DLUMETRIX_WERROR=ON
RELEASE   = -DCMAKE_BUILD_TYPE=Release

.PHONY: all deps deps-test build build-tests run test test-fast test-sanitize test-fuzz bench \
        fuzz package screenshots format clean

all: build

deps:
	@scripts/install-deps run

deps-test:
	@scripts/install-deps test

# A new build folder leaves the tests and benchmarks out: their frameworks are not in the run
# list. A folder that `make test` set up keeps them.
build: deps
	$(CONFIGURE) -B $(BUILD) $(RELEASE) \
	    $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DLUMETRIX_BUILD_TESTS=OFF -DLUMETRIX_BUILD_BENCH=OFF)
	cmake --build $(BUILD) -j$(JOBS)

build-tests: deps-test
	$(CONFIGURE) -B $(BUILD) $(RELEASE) -DLUMETRIX_BUILD_TESTS=ON -DLUMETRIX_BUILD_BENCH=ON
	cmake --build $(BUILD) -j$(JOBS)

run: build
	@if [ -x $(BUILD)/src/app/lumetrix ]; then \
	    if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	        echo "No display: starting Lumetrix under xvfb-run (nothing will be visible)."; \
	        xvfb-run -a $(BUILD)/src/app/lumetrix; \
	    else $(BUILD)/src/app/lumetrix; fi; \
	else $(BUILD)/src/cli/lumetrix-css --help; fi

# Every test, then every test again under AddressSanitizer + UndefinedBehaviorSanitizer, then
# each reader of outside input fuzzed for a minute from its seed corpus.
test: test-fast test-sanitize test-fuzz

test-fast: build-tests
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

test-sanitize: deps-test
	$(CONFIGURE) -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DLUMETRIX_SANITIZE=ON -DLUMETRIX_BUILD_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS) -LE no-sanitize

bench: build-tests
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

fuzz: deps-test
	cmake -S fuzz -B $(FUZZ_BUILD) -G $(GENERATOR) -DCMAKE_CXX_COMPILER=clang++ -DLUMETRIX_WERROR=ON
	cmake --build $(FUZZ_BUILD) -j$(JOBS)

# New inputs go to the build folder; the seed corpora in the tree are only read. The targets
# run FUZZ_JOBS at a time, each into its own log, shown when it fails. A crash, a broken
# invariant, a leak or an input slower than 10 s ends it with an error.
test-fuzz: fuzz
	@printf '%s\n' $(FUZZ_TARGETS) | xargs -P $(FUZZ_JOBS) -I '{}' sh -c '\
	    mkdir -p $(FUZZ_BUILD)/corpus-{}; \
	    if $(FUZZ_BUILD)/fuzz_{} -max_total_time=$(FUZZ_TIME) -timeout=10 -rss_limit_mb=2048 \
	        -print_final_stats=1 $(FUZZ_BUILD)/corpus-{} fuzz/corpus/{} \
	        >$(FUZZ_BUILD)/fuzz_{}.log 2>&1; \
	    then echo "fuzz_{}: $$(grep -m1 "DONE" $(FUZZ_BUILD)/fuzz_{}.log)"; \
	    else cat $(FUZZ_BUILD)/fuzz_{}.log; echo "fuzz_{} failed"; exit 255; fi'

# dpkg-shlibdeps (dpkg-dev) is in the test list.
package: build-tests
	cd $(BUILD) && cpack -G DEB

screenshots: build-tests
	scripts/screenshots

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
