# The module helper on a scratch project of three ranked libraries: links that follow the ranking
# configure; a library naming one ranked at or above itself, or a game library the ranking does
# not name, stops configure with an error that names both.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Outcome.cmake)

file(REMOVE_RECURSE "${WORK}")

# A project whose libraries link as `links` says: "<library>:<dep>,<dep>" entries joined by "+".
function(make_project dir links)
  string(REPLACE "+" ";" links "${links}")
  file(WRITE "${dir}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(RankScratch LANGUAGES CXX)
include(\"${SOURCE}/cmake/VantuTargets.cmake\")
vantu_game_ranks(game_low low game_mid mid game_high high)
add_subdirectory(low)
add_subdirectory(mid)
add_subdirectory(high)
")
  foreach(name low mid high)
    file(WRITE "${dir}/${name}/${name}.cpp" "int ${name}() { return 0; }\n")
    file(WRITE "${dir}/${name}/CMakeLists.txt" "vantu_module(game_${name})\n")
  endforeach()
  foreach(entry IN LISTS links)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 library)
    list(GET parts 1 deps)
    string(REPLACE "," " " deps "${deps}")
    file(WRITE "${dir}/${library}/CMakeLists.txt" "vantu_module(game_${library} DEPS ${deps})\n")
  endforeach()
endfunction()

# name | links | expected: "pass" or the text the error must show
set(cases
  "downward links|mid:game_low+high:game_mid,game_low|pass"
  "upward link|low:game_high|game_low (rank 1) may not link game_high (rank 3)"
  "link within the rank|mid:game_mid|game_mid (rank 2) may not link game_mid (rank 2)"
  "unranked library|high:game_elsewhere|game_high links game_elsewhere, which the ranking")

set(failures "")
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 links)
  list(GET fields 2 expected)
  math(EXPR index "${index} + 1")
  set(dir "${WORK}/case${index}")
  make_project("${dir}" "${links}")
  expect_outcome("${name}" "${expected}" ${CMAKE_COMMAND} -S ${dir} -B ${dir}/build
    -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX})
endforeach()

report_failures()
