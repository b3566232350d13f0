# Checks every #include "src/..." of the game's sources and tests against the ranking of the game
# libraries: a file may include headers of its own library and of libraries ranked below it. This
# catches what the link check cannot see: a header-only use of a library ranked above.
#
#   cmake -DROOT=<project root> -DRANKS=<file> -P CheckGameIncludes.cmake
#
# RANKS holds one line per library, lowest first: "<target> <folder>...", folders relative to
# ROOT (the build writes it from src/CMakeLists.txt). A file under src/<x>/ or tests/<x>/ belongs
# to the library of the longest ranked folder that holds it. Exits with an error listing every
# upward include, and every include of a src/ path that no library owns.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT RANKS)
  message(FATAL_ERROR "usage: cmake -DROOT=<project root> -DRANKS=<file> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
if(NOT EXISTS "${RANKS}")
  message(FATAL_ERROR "the ranking file ${RANKS} does not exist")
endif()

# folder -> target and target -> rank; folders as "src/<x>".
file(STRINGS "${RANKS}" lines)
set(folders "")
set(rank 0)
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  string(REPLACE " " ";" words "${line}")
  list(POP_FRONT words target)
  math(EXPR rank "${rank} + 1")
  set(rank_of_${target} ${rank})
  foreach(folder IN LISTS words)
    list(APPEND folders "${folder}")
    set(owner_of_${folder} ${target})
  endforeach()
endforeach()

# The library owning a path relative to ROOT (under src/), or empty.
function(owner_of path out)
  set(best "")
  set(best_length 0)
  foreach(folder IN LISTS folders)
    string(FIND "${path}" "${folder}/" at)
    string(LENGTH "${folder}" length)
    if(at EQUAL 0 AND length GREATER best_length)
      set(best ${owner_of_${folder}})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(problems "")
set(checked_files 0)
set(checked_includes 0)
foreach(folder IN LISTS folders)
  # The sources of the folder and their mirror under tests/.
  string(REGEX REPLACE "^src/" "tests/" test_folder "${folder}")
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp"
    "${ROOT}/${test_folder}/*.h" "${ROOT}/${test_folder}/*.cpp")
  list(SORT files)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative "${ROOT}" "${file}")
    # Judge each file once, by the folder that owns it (a sub-folder library's files are met again
    # under its own folder).
    string(REGEX REPLACE "^tests/" "src/" as_source "${relative}")
    owner_of("${as_source}" file_owner)
    if(NOT file_owner STREQUAL owner_of_${folder})
      continue()
    endif()
    math(EXPR checked_files "${checked_files} + 1")
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"src/")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${include}")
      math(EXPR checked_includes "${checked_includes} + 1")
      owner_of("${included}" included_owner)
      if(included_owner STREQUAL "")
        list(APPEND problems "${relative}: includes ${included}, which no game library owns")
      elseif(rank_of_${included_owner} GREATER rank_of_${file_owner})
        string(CONCAT problem "${relative} (${file_owner}, rank ${rank_of_${file_owner}}) includes "
          "${included} (${included_owner}, rank ${rank_of_${included_owner}}), ranked above it")
        list(APPEND problems "${problem}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(LENGTH problems count)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${count} include(s) break the ranking of the game libraries (${RANKS}); "
    "a game library includes only its own headers and those of libraries ranked below it:\n  "
    "${text}")
endif()
message(STATUS "${checked_includes} game includes in ${checked_files} files follow the ranking")
