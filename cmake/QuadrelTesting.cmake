# quadrel_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One QtTest executable per area; GUI tests run on the offscreen platform.
set(QUADREL_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/tests-bin)
set(QUADREL_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/tests/lsan.supp)
set(QUADREL_TEST_ENVIRONMENT
    "QUADREL_PROGRAM_DIR=${QUADREL_PROGRAM_DIR}"
    "QUADREL_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
    "LSAN_OPTIONS=suppressions=${QUADREL_LSAN_SUPPRESSIONS}:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1")

function(quadrel_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE quadrel_common_cfg Qt6::Test ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUADREL_TEST_BIN_DIR})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${QUADREL_TEST_ENVIRONMENT}")
endfunction()

# quadrel_add_x11_run(TEST [SCREEN 1920x1080] [FUNCTIONS f1 f2])
# Runs a screen test program (or some of its functions) a second time, as test TEST_x11, on its
# own X server without a window manager. The offscreen platform's screen is the program's own
# paint buffer; an X server shows what really reached the screen, and a window mapped but never
# painted there is a black box.
function(quadrel_add_x11_run name)
    cmake_parse_arguments(ARG "" "SCREEN" "FUNCTIONS" ${ARGN})
    if(NOT ARG_SCREEN)
        set(ARG_SCREEN 1920x1080)
    endif()
    add_test(NAME ${name}_x11
             COMMAND ${CMAKE_SOURCE_DIR}/tests/support/on-bare-x11.sh ${ARG_SCREEN} $<TARGET_FILE:${name}>
                     ${ARG_FUNCTIONS})
    set_tests_properties(${name}_x11 PROPERTIES TIMEOUT 300 LABELS x11 ENVIRONMENT "${QUADREL_TEST_ENVIRONMENT}")
endfunction()
