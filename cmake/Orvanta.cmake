# Common settings for every Orvanta target.
set(ORVANTA_WARNINGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
# Results must not depend on the compiler's choice to fuse multiply-adds.
set(ORVANTA_FP_FLAGS -ffp-contract=off -fno-fast-math)

if(ORVANTA_SANITIZE)
  add_compile_options(-fsanitize=undefined,address -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=undefined,address)
endif()

# With clang the sanitizer build also carries libFuzzer's coverage, so the fuzz targets reuse every
# library of the one build instead of compiling the project a second time. The libraries and the
# fuzz targets are optimised a little: unoptimised, the standard library's small functions and the
# checks around each of them take most of the time of every fuzz input. The test and benchmark
# executables are not fuzzed, and compiling them optimised and instrumented would take about twice
# as long. The list of functions left out of the coverage goes in under a name that holds its
# hash: ccache does not read the list, so a changed list must change the command line to rebuild.
set(ORVANTA_FUZZ OFF)
set(ORVANTA_FUZZ_COVERAGE)
if(ORVANTA_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(ORVANTA_FUZZ ON)
  set(ignorelist ${PROJECT_SOURCE_DIR}/cmake/coverage-ignorelist.txt)
  file(MD5 ${ignorelist} ignorelistHash)
  set(hashedIgnorelist ${PROJECT_BINARY_DIR}/coverage-ignorelist-${ignorelistHash}.txt)
  configure_file(${ignorelist} ${hashedIgnorelist} COPYONLY)
  set(ORVANTA_FUZZ_COVERAGE -O1 -fsanitize=fuzzer-no-link
                            -fsanitize-coverage-ignorelist=${hashedIgnorelist})
endif()

# The fuzz coverage above, for a target whose code the fuzz targets run.
function(orvanta_fuzz_coverage target)
  target_compile_options(${target} PRIVATE ${ORVANTA_FUZZ_COVERAGE})
endfunction()

function(orvanta_target_settings target)
  target_compile_options(${target} PRIVATE ${ORVANTA_WARNINGS} ${ORVANTA_FP_FLAGS})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
endfunction()

# orvanta_add_library(NAME TYPE SOURCES ... LINKS ...)
function(orvanta_add_library name type)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} ${type} ${ARG_SOURCES})
  orvanta_target_settings(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  orvanta_fuzz_coverage(${name})
  if(type STREQUAL "SHARED")
    # An upward or missing link fails where it happens, not in the executable.
    if(NOT ORVANTA_SANITIZE)
      target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
    set_target_properties(${name} PROPERTIES
      LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib
      CXX_VISIBILITY_PRESET default)
  endif()
endfunction()

# orvanta_add_tests(NAME SOURCES ... LINKS ...): one GoogleTest executable per folder.
function(orvanta_add_tests name)
  if(NOT ORVANTA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  orvanta_target_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} OrvantaTestSupport GTest::gtest)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVANTA_TESTING=1" TIMEOUT 300)
  # Each test above runs alone in a process of its own. This runs them all in one process in a
  # shuffled order, so that a test that leans on what another left behind fails; the order comes
  # from GTEST_RANDOM_SEED, which scripts/test sets and prints.
  add_test(NAME ${name}.Shuffled COMMAND ${name} --gtest_shuffle)
  set_tests_properties(${name}.Shuffled PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVANTA_TESTING=1" TIMEOUT 1200 LABELS shuffled)
endfunction()
