# Checks that the game, the engine and the tools read JSON text only through JsonRecord::Parse
# (engine/json/JsonRecord.*), which refuses nesting past its depth limit as it reads: the JSON
# library's own readers recurse, and a deep enough file overflows the stack.
#
#   cmake -DROOT=<project root> -P CheckJsonEntryPoint.cmake
#
# Tests may parse what they wrote themselves and are not checked. Exits with an error listing
# every other call, file and line.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<project root> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

# The library's text and binary readers, called as Type::name(.
set(readers "parse|sax_parse|accept|from_cbor|from_msgpack|from_bson|from_ubjson|from_bjdata")
set(pattern "::(${readers})[ \t]*\\(")

set(problems "")
set(checked 0)
file(GLOB_RECURSE files "${ROOT}/engine/*.h" "${ROOT}/engine/*.cpp" "${ROOT}/src/*.h"
  "${ROOT}/src/*.cpp" "${ROOT}/app/*.h" "${ROOT}/app/*.cpp")
list(SORT files)
foreach(file IN LISTS files)
  file(RELATIVE_PATH relative "${ROOT}" "${file}")
  if(relative MATCHES "^engine/json/JsonRecord\\.(h|cpp)$")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS "${file}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "${pattern}" AND NOT line MATCHES "^[ \t]*//")
      # A semicolon would split the list of problems.
      string(REPLACE ";" "" shown "${line}")
      string(STRIP "${shown}" shown)
      list(APPEND problems "${relative}:${number}: ${shown}")
    endif()
  endforeach()
endforeach()

if(problems)
  list(LENGTH problems count)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${count} call(s) read JSON past JsonRecord::Parse, which alone holds the "
    "depth limit:\n  ${text}")
endif()
message(STATUS "${checked} files read JSON only through JsonRecord")
