# Helpers that register one test binary per area with CTest.
find_package(GTest REQUIRED)
include(GoogleTest)

# The user's own settings (the code page's choice of code) must not reach the tests.
set(LUMETRIX_TEST_ENV "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0"
                      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
                      "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config")

# lumetrix_gtest(NAME SOURCES ... LIBS ...): a GoogleTest binary, no display.
function(lumetrix_gtest name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE
        LUMETRIX_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${LUMETRIX_TEST_ENV}")
endfunction()

# lumetrix_qttest(NAME SOURCES ... LIBS ... [SCREEN] [LABELS ...]): a Qt Test binary on the
# offscreen platform, or with SCREEN under its own X server (tests/with-display).
function(lumetrix_qttest name)
    cmake_parse_arguments(T "SCREEN" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test)
    target_compile_definitions(${name} PRIVATE
        LUMETRIX_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
    if(T_SCREEN)
        add_test(NAME ${name}
                 COMMAND ${PROJECT_SOURCE_DIR}/tests/with-display $<TARGET_FILE:${name}>)
        set(env ${LUMETRIX_TEST_ENV} "QT_QPA_PLATFORM=xcb")
    else()
        add_test(NAME ${name} COMMAND ${name})
        set(env ${LUMETRIX_TEST_ENV} "QT_QPA_PLATFORM=offscreen")
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${T_TIMEOUT})
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()
