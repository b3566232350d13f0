# Shared compile settings and the helpers that declare one library per engine module or ranked
# game library, one test program per module, and one benchmark program per file.

add_library(vantu_options INTERFACE)
target_compile_options(vantu_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
  # A forward declaration's class/struct must match the definition: clang, which builds the fuzz
  # programs, warns about it, so every compiler does.
  -Wmismatched-tags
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
  # A sanitizer link of a program holding the whole game takes gigabytes; on a many-core build
  # a dozen at once ran the machine out of memory, so these links take turns.
  find_program(VANTU_FLOCK flock)
  if(VANTU_FLOCK)
    set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${VANTU_FLOCK} ${CMAKE_BINARY_DIR}/link.lock")
  endif()
endif()
target_include_directories(vantu_options INTERFACE "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/generated")
# Vectors, quaternions and matrices start as zero, identity and identity, as game code expects;
# set for every target so all translation units agree on the types.
target_compile_definitions(vantu_options INTERFACE GLM_FORCE_CTOR_INIT)
# The source root lives in a header that only the files reading it include: on every command
# line it would make each compile differ between clones, and no clone would reuse another's
# compiler cache.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/SourceDir.h" CONTENT [=[
#pragma once
// Written by the build: the source root of this build tree.
#define VANTU_SOURCE_DIR "@CMAKE_SOURCE_DIR@"
]=] @ONLY)

# The game's libraries are ranked: a game library may link (and include) only libraries ranked
# below it. vantu_game_ranks(<target> <folder>... [<target> <folder>...]) declares the ranking once,
# lowest first, with the folders (relative to the calling folder) whose sources each library
# builds. A library may span folders, and a sub-folder may be a library of its own rank: a source
# belongs to the library of the longest folder that holds it.
function(vantu_game_ranks)
  set(targets "")
  set(current "")
  foreach(item IN LISTS ARGN)
    if(item MATCHES "^game_")
      if(item IN_LIST targets)
        message(FATAL_ERROR "vantu_game_ranks: ${item} is ranked twice")
      endif()
      list(APPEND targets ${item})
      set(current ${item})
      set(folders_${item} "")
    elseif(NOT current)
      message(FATAL_ERROR "vantu_game_ranks: the folder ${item} comes before any library")
    else()
      list(APPEND folders_${current} ${item})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY VANTU_GAME_RANKS ${targets})
  set_property(GLOBAL PROPERTY VANTU_GAME_RANKS_ROOT "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(GLOBAL PROPERTY VANTU_GAME_RANKS_FILE "${CMAKE_CURRENT_LIST_FILE}")
  # A link added after vantu_module (a raw target_link_libraries anywhere in the tree) is judged
  # too, once every folder has been read.
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL vantu_check_game_links)
  foreach(target IN LISTS targets)
    if(NOT folders_${target})
      message(FATAL_ERROR "vantu_game_ranks: ${target} names no folder")
    endif()
    set_property(GLOBAL PROPERTY VANTU_GAME_FOLDERS_${target} ${folders_${target}})
  endforeach()
endfunction()

# The 1-based rank of a game library, or 0 when the ranking does not name it.
function(vantu_game_rank target out)
  get_property(targets GLOBAL PROPERTY VANTU_GAME_RANKS)
  list(FIND targets ${target} index)
  math(EXPR rank "${index} + 1")
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

# Refuses, at configure time, a game library that is not ranked or that names in its
# dependencies a game library not ranked below it.
function(vantu_check_game_deps target)
  get_property(ranks_file GLOBAL PROPERTY VANTU_GAME_RANKS_FILE)
  vantu_game_rank(${target} rank)
  if(rank EQUAL 0)
    message(FATAL_ERROR "${target} is a game library that the ranking (${ranks_file}) does not "
      "name: add it there at the rank it builds on")
  endif()
  foreach(dep IN LISTS ARGN)
    if(NOT dep MATCHES "^game_")
      continue()
    endif()
    vantu_game_rank(${dep} dep_rank)
    if(dep_rank EQUAL 0)
      message(FATAL_ERROR "${target} links ${dep}, which the ranking (${ranks_file}) does not name")
    elseif(NOT dep_rank LESS rank)
      message(FATAL_ERROR "${target} (rank ${rank}) may not link ${dep} (rank ${dep_rank}): a game "
        "library links only libraries ranked below it (${ranks_file})")
    endif()
  endforeach()
endfunction()

# Applies the rank test to every link each ranked library ends configure with, however it was
# added: the DEPS of vantu_module are checked as they are declared, a later target_link_libraries
# only here. A cycle between game libraries needs a link that is not downward, so it stops here.
function(vantu_check_game_links)
  get_property(targets GLOBAL PROPERTY VANTU_GAME_RANKS)
  foreach(target IN LISTS targets)
    if(NOT TARGET ${target})
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(own ${target} LINK_LIBRARIES)
      if(own)
        list(APPEND links ${own})
      endif()
    endif()
    get_target_property(passed ${target} INTERFACE_LINK_LIBRARIES)
    if(passed)
      list(APPEND links ${passed})
    endif()
    set(deps "")
    foreach(link IN LISTS links)
      # A link from another folder is wrapped in "::@(...)" markers; a private link of a static
      # library is passed on as $<LINK_ONLY:...>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link MATCHES "^game_")
        list(APPEND deps ${link})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES deps)
    vantu_check_game_deps(${target} ${deps})
  endforeach()
endfunction()

# Every .cpp and .h under the given folders and their sub-folders, except those under a folder
# in EXCLUDE.
function(vantu_glob_tree out)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE;PATTERNS" ${ARGN})
  set(files "")
  foreach(folder IN LISTS ARG_FOLDERS)
    set(globs "")
    foreach(pattern IN LISTS ARG_PATTERNS)
      list(APPEND globs "${folder}/${pattern}")
    endforeach()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${globs})
    list(APPEND files ${found})
  endforeach()
  set(kept "")
  foreach(file IN LISTS files)
    set(keep TRUE)
    foreach(excluded IN LISTS ARG_EXCLUDE)
      string(FIND "${file}" "${excluded}/" at)
      if(at EQUAL 0)
        set(keep FALSE)
      endif()
    endforeach()
    if(keep)
      list(APPEND kept "${file}")
    endif()
  endforeach()
  list(SORT kept)
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# vantu_module(<target> DEPS <targets...>) builds a static library named <target>: an engine
# module from every source under the calling folder, a game library from every source under its
# ranked folders that no higher-ranked sub-folder library claims (the dependencies are checked
# against the ranking). Without sources yet it is an interface library that passes its
# dependencies on, so libraries above may already name it.
function(vantu_module target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(target MATCHES "^game_")
    vantu_check_game_deps(${target} ${ARG_DEPS})
    get_property(root GLOBAL PROPERTY VANTU_GAME_RANKS_ROOT)
    get_property(folders GLOBAL PROPERTY VANTU_GAME_FOLDERS_${target})
    get_property(targets GLOBAL PROPERTY VANTU_GAME_RANKS)
    set(dirs "")
    foreach(folder IN LISTS folders)
      list(APPEND dirs "${root}/${folder}")
    endforeach()
    # Other libraries' folders that lie inside this library's folders.
    set(exclude "")
    foreach(other IN LISTS targets)
      if(other STREQUAL target)
        continue()
      endif()
      get_property(other_folders GLOBAL PROPERTY VANTU_GAME_FOLDERS_${other})
      foreach(other_folder IN LISTS other_folders)
        foreach(folder IN LISTS folders)
          string(FIND "${other_folder}" "${folder}/" at)
          if(at EQUAL 0)
            list(APPEND exclude "${root}/${other_folder}")
          endif()
        endforeach()
      endforeach()
    endforeach()
  else()
    set(dirs "${CMAKE_CURRENT_SOURCE_DIR}")
    set(exclude "")
  endif()
  vantu_glob_tree(sources FOLDERS ${dirs} EXCLUDE ${exclude} PATTERNS "*.cpp")
  vantu_glob_tree(headers FOLDERS ${dirs} EXCLUDE ${exclude} PATTERNS "*.h")
  if(NOT target MATCHES "^game_")
    list(JOIN ARG_DEPS " " deps)
    set_property(GLOBAL APPEND PROPERTY VANTU_ENGINE_MODULE_DEPS "${target} ${deps}")
  endif()
  if(NOT sources)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE vantu_options ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources} ${headers})
  target_link_libraries(${target} PUBLIC vantu_options ${ARG_DEPS})
endfunction()

# Writes the engine modules' declared dependencies where the include check reads them: one line
# per module, "<target> <dependency>...", engine modules only.
function(vantu_write_engine_modules file)
  get_property(entries GLOBAL PROPERTY VANTU_ENGINE_MODULE_DEPS)
  set(text "")
  foreach(entry IN LISTS entries)
    string(REPLACE " " ";" words "${entry}")
    set(line "")
    foreach(word IN LISTS words)
      if(word MATCHES "^engine_")
        string(APPEND line " ${word}")
      endif()
    endforeach()
    string(STRIP "${line}" line)
    string(APPEND text "${line}\n")
  endforeach()
  file(WRITE "${file}" "${text}")
endfunction()

# Ranked libraries whose folders declare nothing yet become empty interface libraries.
function(vantu_game_placeholders)
  get_property(targets GLOBAL PROPERTY VANTU_GAME_RANKS)
  foreach(target IN LISTS targets)
    if(NOT TARGET ${target})
      add_library(${target} INTERFACE)
    endif()
  endforeach()
endfunction()

# Writes the ranking where the include check (cmake/CheckGameIncludes.cmake) reads it: one line
# per library, lowest first, "<target> <folder>...", folders relative to the project root.
function(vantu_write_game_ranks file)
  get_property(targets GLOBAL PROPERTY VANTU_GAME_RANKS)
  get_property(root GLOBAL PROPERTY VANTU_GAME_RANKS_ROOT)
  file(RELATIVE_PATH prefix "${CMAKE_SOURCE_DIR}" "${root}")
  set(text "")
  foreach(target IN LISTS targets)
    get_property(folders GLOBAL PROPERTY VANTU_GAME_FOLDERS_${target})
    set(line "${target}")
    foreach(folder IN LISTS folders)
      string(APPEND line " ${prefix}/${folder}")
    endforeach()
    string(APPEND text "${line}\n")
  endforeach()
  file(WRITE "${file}" "${text}")
endfunction()

# vantu_test(<target> DEPS <targets...>) builds every .cpp under the calling folder into one
# GoogleTest program and registers its cases with CTest. A sub-folder with a CMakeLists.txt of its
# own is another program (the tests of a sub-folder library).
function(vantu_test target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE own_lists "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  set(exclude "")
  foreach(list_file IN LISTS own_lists)
    get_filename_component(dir "${list_file}" DIRECTORY)
    list(APPEND exclude "${dir}")
  endforeach()
  vantu_glob_tree(sources FOLDERS "${CMAKE_CURRENT_SOURCE_DIR}" EXCLUDE ${exclude} PATTERNS "*.cpp")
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
