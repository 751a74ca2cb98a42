# Environment of every test process. In a sanitizer build it makes every report fatal with
# an exit status of its own, so that a memory error, a leak or undefined behaviour fails the
# test that met it: AddressSanitizer (and its leak checker, at exit) ends with 86,
# UndefinedBehaviorSanitizer with 87. Leaks of third-party libraries at exit are suppressed
# by tests/lsan.supp, which names library modules only. The leak checker does not take
# thread-local storage as a root (use_tls=0): walking the main thread's dynamic TLS at exit,
# after the print support's libraries have set theirs up, it read a block that was not one and
# crashed (the GCC 12 runtime with glibc 2.36). Without that root nothing is hidden: memory
# held only through TLS is reported as leaked instead, which is why the libraries that keep
# their globals there are suppressed by name.
# Tests make no sound: the sound client is pointed at a server that does not exist, so that
# a test never plays clicks on the machine's loudspeaker nor starts a sound server of its own;
# the sound output then stays silent, as on a machine without one.
# A test registered without tavrel_add_test() sets ENVIRONMENT to ${TAVREL_TEST_ENVIRONMENT}
# (and its own variables) so that it is checked the same way, and TIMEOUT to one of the two
# below.
set(TAVREL_TEST_ENVIRONMENT "PULSE_SERVER=unix:/nonexistent/tavrel-tests-make-no-sound")
if(TAVREL_SANITIZE)
  list(APPEND TAVREL_TEST_ENVIRONMENT
       "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:exitcode=86:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
       "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:use_tls=0"
       "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=87")
endif()

# How long a test may run before CTest ends it as hung. Most tests take a second or two
# here, ten at most under the sanitizers (three to five times slower): a minute shows a hang
# soon and leaves a loaded machine a wide margin. The tests that drive whole windows through
# long runs (the exerciser, the reliability tests), the window-manager test and the layer
# probes, which compile, take TAVREL_LONG_TEST_TIMEOUT.
set(TAVREL_TEST_TIMEOUT 60)
set(TAVREL_LONG_TEST_TIMEOUT 300)

# Every test program joins Qt's fill threads before it exits (the file says why); a test
# program made without tavrel_add_test() adds it to its sources too.
set(TAVREL_JOIN_FILL_THREADS ${CMAKE_SOURCE_DIR}/tests/support/JoinFillThreads.cpp)

# tavrel_add_test(<name> <source> [LONG] [LIBS <libs...>])
# One Qt Test executable per test file, registered with CTest and run offscreen, with the
# short timeout unless LONG.
function(tavrel_add_test name source)
  cmake_parse_arguments(ARG "LONG" "" "LIBS" ${ARGN})
  add_executable(${name} ${source} ${TAVREL_JOIN_FILL_THREADS})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set(environment "QT_QPA_PLATFORM=offscreen" ${TAVREL_TEST_ENVIRONMENT})
  set(timeout ${TAVREL_TEST_TIMEOUT})
  if(ARG_LONG)
    set(timeout ${TAVREL_LONG_TEST_TIMEOUT})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${timeout})
endfunction()
