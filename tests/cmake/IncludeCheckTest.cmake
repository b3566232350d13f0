# The include check on small planted trees: a clean tree passes; an upward include, in a source,
# a test or across a sub-folder library, fails and names both files, whether spelled "src/...",
# <src/...> or relative to the including file; so does an include of a folder no library owns.
# ".." in a game or engine include, the engine including the game, and an engine module
# including one it does not declare are refused too.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Outcome.cmake)

set(RANKS "${WORK}/ranks.txt")
set(ENGINE "${WORK}/engine.txt")
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${RANKS}" "game_low src/low\ngame_mid src/low/mid\ngame_high src/high\n")
file(WRITE "${ENGINE}" "engine_base\nengine_math engine_base\nengine_core engine_math\n")

# A tree: the clean files plus the planted one, if any. The planted include is written in quotes
# unless it brings its own angle brackets.
function(make_tree dir planted_path planted_include)
  file(WRITE "${dir}/src/low/Low.h" "#pragma once\n")
  file(WRITE "${dir}/src/low/mid/Mid.h" "#pragma once\n#include \"src/low/Low.h\"\n")
  file(WRITE "${dir}/src/low/mid/Mid.cpp" "#include \"src/low/mid/Mid.h\"\n")
  file(WRITE "${dir}/src/high/High.h"
    "#pragma once\n  #  include \"src/low/mid/Mid.h\"  // a comment\n#include <vector>\n")
  file(WRITE "${dir}/tests/low/LowTest.cpp" "#include \"src/low/Low.h\"\n")
  file(WRITE "${dir}/tests/high/HighTest.cpp" "#include \"src/high/High.h\"\n")
  file(WRITE "${dir}/engine/base/Base.h" "#pragma once\n#include <string>\n")
  file(WRITE "${dir}/engine/math/Math.h" "#pragma once\n#include \"engine/base/Base.h\"\n")
  # Through engine_math's own declaration.
  file(WRITE "${dir}/engine/core/Core.cpp" "#include \"engine/base/Base.h\"\n")
  if(planted_path)
    if(planted_include MATCHES "^<")
      set(spelled "${planted_include}")
    else()
      set(spelled "\"${planted_include}\"")
    endif()
    if(planted_path MATCHES "^engine/")
      set(first "engine/base/Base.h")
    else()
      set(first "src/low/Low.h")
    endif()
    file(WRITE "${dir}/${planted_path}" "#include \"${first}\"\n#include ${spelled}\n")
  endif()
endfunction()

# name | planted file | its include | expected: "pass" or the text the failure must show
set(cases
  "clean|||pass"
  "source reaches up|src/low/Bad.cpp|src/high/High.h|src/low/Bad.cpp (game_low, rank 1) includes src/high/High.h (game_high, rank 3)"
  "header reaches up|src/low/mid/Bad.h|src/high/High.h|src/low/mid/Bad.h (game_mid, rank 2) includes src/high/High.h"
  "folder reaches its sub-folder library|src/low/Bad.cpp|src/low/mid/Mid.h|src/low/Bad.cpp (game_low, rank 1) includes src/low/mid/Mid.h (game_mid, rank 2)"
  "test reaches up|tests/low/BadTest.cpp|src/high/High.h|tests/low/BadTest.cpp (game_low, rank 1) includes src/high/High.h"
  "unowned folder|src/high/Bad.cpp|src/nowhere/Thing.h|src/high/Bad.cpp: includes src/nowhere/Thing.h, which no game library owns"
  "angle brackets reach up|src/low/Bad.cpp|<src/high/High.h>|src/low/Bad.cpp (game_low, rank 1) includes src/high/High.h (game_high, rank 3)"
  "relative path with ..|src/low/Bad.cpp|../high/High.h|src/low/Bad.cpp: includes ../high/High.h: a game include names its header from the project root (src/...), never with .."
  "test's relative path with ..|tests/low/BadTest.cpp|../../src/high/High.h|tests/low/BadTest.cpp: includes ../../src/high/High.h: a game include names"
  "relative include into a sub-folder library|src/low/Bad.cpp|mid/Mid.h|src/low/Bad.cpp (game_low, rank 1) includes src/low/mid/Mid.h (game_mid, rank 2)"
  "engine includes the game|engine/core/Bad.h|src/low/Low.h|engine/core/Bad.h: includes src/low/Low.h: the engine never includes the game"
  "engine includes the game in angle brackets|engine/base/Bad.cpp|<src/low/Low.h>|engine/base/Bad.cpp: includes src/low/Low.h: the engine never includes the game"
  "engine relative path with ..|engine/math/Bad.cpp|../core/Core.h|engine/math/Bad.cpp: includes ../core/Core.h: an engine include names its header from the project root (engine/...), never with .."
  "engine module reaches an undeclared one|engine/math/Bad.cpp|engine/core/Core.h|engine/math/Bad.cpp (engine_math) includes engine/core/Core.h (engine_core), which engine_math does not declare among its dependencies")

set(failures "")
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 planted)
  list(GET fields 2 include)
  list(GET fields 3 expected)
  math(EXPR index "${index} + 1")
  set(dir "${WORK}/case${index}")
  make_tree("${dir}" "${planted}" "${include}")
  expect_outcome("${name}" "${expected}" ${CMAKE_COMMAND} -DROOT=${dir} -DRANKS=${RANKS}
    -DENGINE=${ENGINE} -P ${SOURCE}/cmake/CheckGameIncludes.cmake)
  if(expected STREQUAL "pass" AND NOT outcome_output MATCHES "follow the ranking")
    list(APPEND failures "${name}: passed without saying what it checked:\n${outcome_output}")
  endif()
endforeach()

report_failures()
