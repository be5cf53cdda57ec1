# The preview: building and writing the file (Google Benchmark), and two harnesses that run
# the real view under an X server (they start xvfb-run themselves when there is no display):
# a keystroke until the first frame shows the new colour (against a bare view that reloads),
# and start-up with the preview never shown.
add_executable(bench_preview ${CMAKE_CURRENT_SOURCE_DIR}/bench_preview.cpp)
target_link_libraries(bench_preview PRIVATE lumetrix-preview benchmark::benchmark_main)

add_executable(bench_preview_keystroke ${CMAKE_CURRENT_SOURCE_DIR}/bench_preview_keystroke.cpp
                                       ${CMAKE_CURRENT_SOURCE_DIR}/PreviewHarness.h)
target_link_libraries(bench_preview_keystroke PRIVATE lumetrix-preview Qt6::Test Qt6::WebEngineWidgets)

add_executable(bench_preview_startup ${CMAKE_CURRENT_SOURCE_DIR}/bench_preview_startup.cpp
                                     ${CMAKE_CURRENT_SOURCE_DIR}/PreviewHarness.h)
target_link_libraries(bench_preview_startup PRIVATE lumetrix-preview Qt6::Test)
