# Start-up of the desktop program: two probes (an empty QMainWindow and Lumetrix, the same
# compiler flags and Qt) and the driver bench_startup that runs them alternately.
add_executable(startup_probe_empty ${CMAKE_CURRENT_SOURCE_DIR}/startup/EmptyWindow.cpp
                                   ${CMAKE_CURRENT_SOURCE_DIR}/startup/FirstPaint.h
                                   ${CMAKE_CURRENT_SOURCE_DIR}/startup/Clock.h)
target_link_libraries(startup_probe_empty PRIVATE Qt6::Widgets lumetrix_warnings)
target_include_directories(startup_probe_empty PRIVATE ${PROJECT_SOURCE_DIR}/src)

add_executable(startup_probe_lumetrix ${CMAKE_CURRENT_SOURCE_DIR}/startup/LumetrixWindow.cpp
                                      ${CMAKE_CURRENT_SOURCE_DIR}/startup/FirstPaint.h
                                      ${CMAKE_CURRENT_SOURCE_DIR}/startup/Clock.h)
target_link_libraries(startup_probe_lumetrix PRIVATE lumetrix-app lumetrix_warnings)

add_executable(bench_startup ${CMAKE_CURRENT_SOURCE_DIR}/bench_startup.cpp
                             ${CMAKE_CURRENT_SOURCE_DIR}/startup/Clock.h)
target_link_libraries(bench_startup PRIVATE Qt6::Core lumetrix_warnings)
add_dependencies(bench_startup startup_probe_empty startup_probe_lumetrix)

# Undo: the stack's memory for 1,000 steps and the time of an undo with the preview rebuild.
add_executable(bench_undo ${CMAKE_CURRENT_SOURCE_DIR}/bench_undo.cpp
                          ${CMAKE_CURRENT_SOURCE_DIR}/PreviewHarness.h)
target_link_libraries(bench_undo PRIVATE lumetrix-mainwindow Qt6::Test lumetrix_warnings)

# Opening another page of the main window for the first time, each in a fresh process.
add_executable(bench_page_open ${CMAKE_CURRENT_SOURCE_DIR}/bench_page_open.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/PreviewHarness.h)
target_link_libraries(bench_page_open PRIVATE lumetrix-mainwindow Qt6::Test lumetrix_warnings)
