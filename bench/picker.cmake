# The screen colour picker: a harness under an X server (it starts xvfb-run itself when there
# is no display) that times one sample and measures automatic mode's processor time.
add_executable(bench_picker ${CMAKE_CURRENT_SOURCE_DIR}/bench_picker.cpp
                            ${CMAKE_CURRENT_SOURCE_DIR}/PreviewHarness.h)
target_link_libraries(bench_picker PRIVATE lumetrix-picker Qt6::Test)
