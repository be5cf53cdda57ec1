# Scheme files: one write of an "all" scheme (one file replacement) and one read.
add_executable(bench_scheme ${CMAKE_CURRENT_SOURCE_DIR}/bench_scheme.cpp)
target_link_libraries(bench_scheme PRIVATE lumetrix-scheme benchmark::benchmark_main)
