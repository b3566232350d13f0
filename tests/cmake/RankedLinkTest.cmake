# The module helper on a scratch project of three ranked libraries: links that follow the ranking
# configure; a library naming one ranked at or above itself, or a game library the ranking does
# not name, stops configure with an error that names both. So does such a link added after the
# module by a raw target_link_libraries, in the library's own folder or another one, and a cycle
# made that way.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Outcome.cmake)

file(REMOVE_RECURSE "${WORK}")

# A project whose libraries link as `links` says: "<library>:<dep>,<dep>" entries joined by "+".
# `raw` adds target_link_libraries calls after the modules: "<folder>:<library>:<dep>" entries
# joined by "+", each written at the end of that folder's CMakeLists.txt.
function(make_project dir links raw)
  string(REPLACE "+" ";" links "${links}")
  string(REPLACE "+" ";" raw "${raw}")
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
  foreach(entry IN LISTS raw)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 folder)
    list(GET parts 1 library)
    list(GET parts 2 dep)
    file(APPEND "${dir}/${folder}/CMakeLists.txt"
      "target_link_libraries(game_${library} PRIVATE ${dep})\n")
  endforeach()
endfunction()

# name | links | raw links | expected: "pass" or the text the error must show
set(cases
  "downward links|mid:game_low+high:game_mid,game_low|high:high:game_low+high:mid:game_low|pass"
  "upward link|low:game_high||game_low (rank 1) may not link game_high (rank 3)"
  "link within the rank|mid:game_mid||game_mid (rank 2) may not link game_mid (rank 2)"
  "unranked library|high:game_elsewhere||game_high links game_elsewhere, which the ranking"
  "raw upward link after the module||low:low:game_high|game_low (rank 1) may not link game_high (rank 3)"
  "raw upward link from another folder||high:low:game_high|game_low (rank 1) may not link game_high (rank 3)"
  "cycle through a raw link|mid:game_low|low:low:game_mid|game_low (rank 1) may not link game_mid (rank 2)"
  "raw link to an unranked library||mid:mid:game_elsewhere|game_mid links game_elsewhere, which the ranking")

set(failures "")
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 links)
  list(GET fields 2 raw)
  list(GET fields 3 expected)
  math(EXPR index "${index} + 1")
  set(dir "${WORK}/case${index}")
  make_project("${dir}" "${links}" "${raw}")
  expect_outcome("${name}" "${expected}" ${CMAKE_COMMAND} -S ${dir} -B ${dir}/build
    -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX})
endforeach()

report_failures()
