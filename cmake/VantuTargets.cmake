# Shared compile settings and the helpers that declare one library per engine module or game
# subsystem folder, one test program per module, and one benchmark program per file.

add_library(vantu_options INTERFACE)
target_compile_options(vantu_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
  # Reproducible floating point: no fused multiply-add contraction behind our back.
  -ffp-contract=off)
# GCC 12 inlines std::string's operator+ at -O3 and then reports -Wrestrict on the memcpy inside
# <string>, for code that only joins strings: a false positive of that release. Later releases
# and other compilers keep the warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(vantu_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
endif()
if(VANTU_WERROR)
  target_compile_options(vantu_options INTERFACE -Werror)
endif()
if(VANTU_SANITIZE)
  target_compile_options(vantu_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(vantu_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(vantu_options INTERFACE "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/generated")
# Vectors, quaternions and matrices start as zero, identity and identity, as game code expects;
# set for every target so all translation units agree on the types.
target_compile_definitions(vantu_options INTERFACE VANTU_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  GLM_FORCE_CTOR_INIT)

# vantu_module(<target> DEPS <targets...>) builds every .cpp of the calling folder into a static
# library named <target> (none while the folder has no sources yet).
function(vantu_module target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(NOT sources)
    return()
  endif()
  add_library(${target} STATIC ${sources} ${headers})
  target_link_libraries(${target} PUBLIC vantu_options ${ARG_DEPS})
endfunction()

# vantu_test(<target> DEPS <targets...>) builds every .cpp of the calling folder into one GoogleTest
# program and registers its cases with CTest.
function(vantu_test target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE vantu_options ${ARG_DEPS} GTest::gtest GTest::gmock
    vantu_test_main)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
endfunction()

# vantu_bench(<name> SOURCE <file> DEPS <targets...>) builds one Google Benchmark program.
function(vantu_bench name)
  cmake_parse_arguments(ARG "" "SOURCE" "DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCE})
  target_link_libraries(${name} PRIVATE vantu_options ${ARG_DEPS} benchmark::benchmark)
endfunction()
