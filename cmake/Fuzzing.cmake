# The fuzz configuration (preset "fuzz"): clang with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer. Every library is instrumented for the fuzzer's coverage; only the
# programs in tests/fuzz link its driver.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "VANTU_FUZZ needs clang (the fuzz preset sets it): libFuzzer is clang's")
endif()
target_compile_options(vantu_options INTERFACE
  -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
  -fno-omit-frame-pointer
  # Warning names that only GCC knows.
  -Wno-unknown-warning-option)
target_link_options(vantu_options INTERFACE -fsanitize=address,undefined)

# vantu_fuzzer(<name> DEPS <targets...>) builds tests/fuzz/<name>.cpp as a libFuzzer program.
function(vantu_fuzzer name)
  cmake_parse_arguments(ARG "" "GROUP" "DEPS" ${ARGN})
  if(NOT ARG_GROUP)
    set(ARG_GROUP vantu_fuzzers)
  endif()
  add_executable(${name} ${name}.cpp)
  target_link_libraries(${name} PRIVATE vantu_options ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(${ARG_GROUP} ${name})
endfunction()
