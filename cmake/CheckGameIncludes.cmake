# Checks every include of the game's sources and tests against the ranking of the game
# libraries: a file may include headers of its own library and of libraries ranked below it. This
# catches what the link check cannot see: a header-only use of a library ranked above. Both
# spellings of a game include count ("src/..." and <src/...>), a quoted include found beside the
# including file counts as the path it resolves to, and ".." in a game or engine include is
# refused: it would reach a header past the check. The engine is checked too: it never includes
# the game, and each engine module includes only the modules it declares (directly or through
# them).
#
#   cmake -DROOT=<project root> -DRANKS=<file> -DENGINE=<file> -P CheckGameIncludes.cmake
#
# RANKS holds one line per library, lowest first: "<target> <folder>...", folders relative to
# ROOT (the build writes it from src/CMakeLists.txt). A file under src/<x>/ or tests/<x>/ belongs
# to the library of the longest ranked folder that holds it. ENGINE holds one line per engine
# module: "engine_<name> <dependency>..."; the module's files are under engine/<name>/ (the build
# writes it from engine/CMakeLists.txt). Exits with an error listing every upward include, every
# include of a src/ path that no library owns, and every engine include out of bounds.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT RANKS OR NOT ENGINE)
  message(FATAL_ERROR "usage: cmake -DROOT=<project root> -DRANKS=<file> -DENGINE=<file> -P "
    "${CMAKE_CURRENT_LIST_FILE}")
endif()
foreach(input IN ITEMS "${RANKS}" "${ENGINE}")
  if(NOT EXISTS "${input}")
    message(FATAL_ERROR "the file ${input} does not exist")
  endif()
endforeach()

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
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    get_filename_component(file_dir "${relative}" DIRECTORY)
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" included
        "${include}")
      if(included MATCHES "(^|/)\\.\\.(/|$)")
        list(APPEND problems "${relative}: includes ${included}: a game include names its header "
          "from the project root (src/...), never with ..")
        continue()
      endif()
      if(NOT included MATCHES "^src/" AND include MATCHES "include[ \t]*\"" AND
         EXISTS "${ROOT}/${file_dir}/${included}")
        set(included "${file_dir}/${included}")
      endif()
      if(NOT included MATCHES "^src/")
        continue()
      endif()
      owner_of("${included}" included_owner)
      math(EXPR checked_includes "${checked_includes} + 1")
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

# The engine: module -> declared dependencies, closed over what those declare.
file(STRINGS "${ENGINE}" engine_lines)
set(engine_modules "")
foreach(line IN LISTS engine_lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  string(REPLACE " " ";" words "${line}")
  list(POP_FRONT words module)
  list(APPEND engine_modules ${module})
  set(declared_${module} ${words})
endforeach()
foreach(module IN LISTS engine_modules)
  set(reach ${declared_${module}})
  set(queue ${reach})
  while(queue)
    list(POP_FRONT queue next)
    foreach(dep IN LISTS declared_${next})
      if(NOT dep IN_LIST reach)
        list(APPEND reach ${dep})
        list(APPEND queue ${dep})
      endif()
    endforeach()
  endwhile()
  set(reach_${module} ${module} ${reach})
endforeach()
set(engine_files 0)
set(engine_includes 0)
foreach(module IN LISTS engine_modules)
  string(REGEX REPLACE "^engine_" "" name "${module}")
  file(GLOB_RECURSE files "${ROOT}/engine/${name}/*.h" "${ROOT}/engine/${name}/*.cpp")
  list(SORT files)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative "${ROOT}" "${file}")
    math(EXPR engine_files "${engine_files} + 1")
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" included
        "${include}")
      if(included MATCHES "^src/")
        list(APPEND problems "${relative}: includes ${included}: the engine never includes the game")
        continue()
      endif()
      if(included MATCHES "(^|/)\\.\\.(/|$)")
        list(APPEND problems "${relative}: includes ${included}: an engine include names its header "
          "from the project root (engine/...), never with ..")
        continue()
      endif()
      if(NOT included MATCHES "^engine/([^/]+)/")
        continue()
      endif()
      math(EXPR engine_includes "${engine_includes} + 1")
      set(included_module "engine_${CMAKE_MATCH_1}")
      if(NOT included_module IN_LIST reach_${module})
        string(CONCAT problem "${relative} (${module}) includes ${included} (${included_module}), "
          "which ${module} does not declare among its dependencies")
        list(APPEND problems "${problem}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(LENGTH problems count)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${count} include(s) break the ranking of the game libraries (${RANKS}); "
    "a game library includes only its own headers and those of libraries ranked below it, and "
    "the engine only those of the modules it declares:\n  ${text}")
endif()
message(STATUS "${checked_includes} game includes in ${checked_files} files follow the ranking; "
  "${engine_includes} engine includes in ${engine_files} files stay within their modules' "
  "dependencies")
