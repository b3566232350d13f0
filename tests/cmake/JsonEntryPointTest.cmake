# The JSON entry point check on small planted trees: a clean tree passes (the entry point itself
# and tests may call the library's parser); a reader in the engine, the game or a tool fails and
# names its file and line.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Outcome.cmake)

file(REMOVE_RECURSE "${WORK}")

function(make_tree dir planted_path planted_line)
  file(WRITE "${dir}/engine/json/JsonRecord.cpp" "auto ok = Json::sax_parse(a, b, &builder)\n")
  file(WRITE "${dir}/src/level/Level.cpp" "// Json::parse( is what we avoid\nint x;\n")
  file(WRITE "${dir}/tests/level/LevelTest.cpp" "auto j = nlohmann::json::parse(text)\n")
  if(planted_path)
    file(WRITE "${dir}/${planted_path}" "#include <x>\n\n${planted_line}\n")
  endif()
endfunction()

# name | planted file | its line | expected: "pass" or the text the failure must show
set(cases
  "clean|||pass"
  "tool parses|app/tools/x/Recipe.cpp|  Json j = Json::parse(text, nullptr, false)|app/tools/x/Recipe.cpp:3: Json j = Json::parse(text, nullptr, false)"
  "engine header parses|engine/mesh/M.h|  return nlohmann::ordered_json::parse (t)|engine/mesh/M.h:3:"
  "game accepts|src/ui/U.cpp|  if (Json::accept(text)) {}|src/ui/U.cpp:3:"
  "binary reader|src/level/B.cpp|  auto j = Json::from_cbor(bytes)|src/level/B.cpp:3:")

set(failures "")
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 planted)
  list(GET fields 2 line)
  list(GET fields 3 expected)
  math(EXPR index "${index} + 1")
  set(dir "${WORK}/case${index}")
  make_tree("${dir}" "${planted}" "${line}")
  expect_outcome("${name}" "${expected}" ${CMAKE_COMMAND} -DROOT=${dir}
    -P ${SOURCE}/cmake/CheckJsonEntryPoint.cmake)
endforeach()

report_failures()
