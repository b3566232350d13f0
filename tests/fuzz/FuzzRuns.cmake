# Short runs of the fuzz programs as tests of the ordinary build. A fixture builds them (preset
# "fuzz", its own folder build/fuzz, clang), then each runs a few seconds from its seed corpus.
# The fuzz build carries its own sanitizers, so the sanitizer preset does not repeat the runs.
# Without clang and its libFuzzer one skipped test says so.
set(VANTU_FUZZ_PROGRAMS "")
function(vantu_fuzz_target name)
  cmake_parse_arguments(ARG "GAME" "" "DEPS" ${ARGN})
  if(NOT ARG_GAME)
    set(VANTU_FUZZ_PROGRAMS ${VANTU_FUZZ_PROGRAMS} ${name} PARENT_SCOPE)
  endif()
endfunction()
include("${CMAKE_CURRENT_LIST_DIR}/Targets.cmake")
set(VANTU_FUZZ_SECONDS 4)

# clang builds libFuzzer programs only with its runtime libraries installed: try a small one.
find_program(VANTU_FUZZ_CLANG clang++)
set(fuzz_reason "clang++ is not installed (apt-get install clang libclang-rt-14-dev)")
if(VANTU_FUZZ_CLANG)
  set(probe "${CMAKE_CURRENT_BINARY_DIR}/fuzz-probe")
  file(WRITE "${probe}/probe.cpp" "#include <cstddef>\n#include <cstdint>\n"
    "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n")
  execute_process(COMMAND "${VANTU_FUZZ_CLANG}" -fsanitize=fuzzer,address,undefined probe.cpp
    -o probe WORKING_DIRECTORY "${probe}" RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
  if(probe_result EQUAL 0)
    set(fuzz_reason "")
  else()
    set(fuzz_reason "clang++ cannot link libFuzzer programs (install libclang-rt-14-dev)")
  endif()
endif()

if(fuzz_reason)
  add_test(NAME Fuzz.Skipped
    COMMAND ${CMAKE_COMMAND} -E echo "fuzz runs skipped: ${fuzz_reason}")
  set_tests_properties(Fuzz.Skipped PROPERTIES SKIP_REGULAR_EXPRESSION "fuzz runs skipped")
  return()
endif()

set(run "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/run.sh")
add_test(NAME Fuzz.Build COMMAND bash "${run}" --build)
# A first build compiles most of the engine again with clang.
set_tests_properties(Fuzz.Build PROPERTIES FIXTURES_SETUP fuzz_programs TIMEOUT 1800)
foreach(name IN LISTS VANTU_FUZZ_PROGRAMS)
  add_test(NAME Fuzz.${name} COMMAND bash "${run}" --fresh ${name} ${VANTU_FUZZ_SECONDS} -seed=1)
  set_tests_properties(Fuzz.${name} PROPERTIES FIXTURES_REQUIRED fuzz_programs TIMEOUT 120)
endforeach()
