# Runs the composer as the content scripts do: a recipe written, baked clean and composed again
# to the same bytes; a broken recipe refused (exit 1) with the file it would write left as it
# was; --check passes on a file in step and fails on one edited by hand; usage errors exit 2;
# and the committed authoring files are what their committed recipes compose.
cmake_policy(SET CMP0007 NEW)
set(RECIPES "${SOURCE}/tests/app/tools/levelcompose/recipes")
file(REMOVE_RECURSE "${WORK}")

function(run expected)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL expected)
    message(FATAL_ERROR "${ARGN}: exit code ${result}, expected ${expected}\n${out}\n${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

set(written "${WORK}/levels/composed/009_v01.level.json")
run(0 "${PROGRAM}" --levels "${WORK}/levels" "${RECIPES}/small.recipe.json")
if(NOT EXISTS "${written}")
  message(FATAL_ERROR "no ${written}")
endif()
file(SHA256 "${written}" first)
run(0 "${BAKER}" --out "${WORK}/content" "${written}")
if(NOT EXISTS "${WORK}/content/LevelPrefabs/compose_009_v01/compose_009_v01.object.json")
  message(FATAL_ERROR "the composed level did not bake")
endif()
run(0 "${PROGRAM}" --levels "${WORK}/levels" "${RECIPES}/small.recipe.json")
file(SHA256 "${written}" second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two compositions of one recipe differ")
endif()
run(0 "${PROGRAM}" --check --levels "${WORK}/levels" "${RECIPES}/small.recipe.json")

# The broken recipe names the same output: refused, the file as it was.
run(1 "${PROGRAM}" --levels "${WORK}/levels" "${RECIPES}/broken.recipe.json")
string(FIND "${err}" "unknown piece kind \"corkscrew\"" at)
if(at LESS 0)
  message(FATAL_ERROR "the refusal does not say why:\n${err}")
endif()
file(SHA256 "${written}" third)
if(NOT first STREQUAL third)
  message(FATAL_ERROR "a refused recipe changed the file")
endif()

file(APPEND "${written}" " ")
run(1 "${PROGRAM}" --check --levels "${WORK}/levels" "${RECIPES}/small.recipe.json")
run(2 "${PROGRAM}")
run(2 "${PROGRAM}" --colour "${RECIPES}/small.recipe.json")

# The committed recipes and the files they write.
file(GLOB_RECURSE committed "${SOURCE}/levels/recipes/*.recipe.json")
if(committed)
  run(0 "${PROGRAM}" --check --levels "${SOURCE}/levels" ${committed})
endif()

# Recipes from anyone: each refused (exit 1) with the file and the reason, and nothing written
# where it pointed. The folder "out" under levels/ is a link leading out of it.
set(bad "${WORK}/bad")
file(MAKE_DIRECTORY "${bad}" "${WORK}/outside")
file(CREATE_LINK "${WORK}/outside" "${WORK}/levels/out" SYMBOLIC)
string(REPEAT "[" 100000 deep)
string(REPEAT "]" 100000 shallow)
set(straight [=[{"kind": "straight", "length": 150}]=])
# name | recipe text | the error must show | a path that must not exist afterwards
set(cases
  "climbs-out|{\"name\": \"011_v01\", \"output\": \"../escaped.level.json\", \"pieces\": [${straight}]}|is not a file inside the levels folder|${WORK}/escaped.level.json"
  "absolute|{\"name\": \"011_v01\", \"output\": \"${WORK}/absolute.level.json\", \"pieces\": [${straight}]}|is not a file inside the levels folder|${WORK}/absolute.level.json"
  "link-out|{\"name\": \"011_v01\", \"output\": \"out/linked.level.json\", \"pieces\": [${straight}]}|leads out of the levels folder|${WORK}/outside/linked.level.json"
  "huge-straight|{\"name\": \"011_v01\", \"pieces\": [{\"kind\": \"straight\", \"length\": 1e30}]}|pieces[0] (straight): length: out of range 1 .. 500|${WORK}/levels/campaign/011_v01.level.json"
  "negative-width|{\"name\": \"011_v01\", \"pieces\": [{\"kind\": \"straight\", \"width\": -4}]}|pieces[0] (straight): width: out of range 1 .. 60|${WORK}/levels/campaign/011_v01.level.json"
  "not-json|{\"name\": |not-json.recipe.json: parse error at line 1, column |"
  "deep|${deep}${shallow}|nested deeper than 128 levels at line 1, column 129|")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 text)
  list(GET parts 2 expect)
  list(LENGTH parts count)
  set(recipe "${bad}/${name}.recipe.json")
  file(WRITE "${recipe}" "${text}")
  run(1 "${PROGRAM}" --levels "${WORK}/levels" "${recipe}")
  string(FIND "${err}" "${expect}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${name}: the refusal lacks '${expect}':\n${err}")
  endif()
  if(count GREATER 3)
    list(GET parts 3 absent)
    if(absent AND EXISTS "${absent}")
      message(FATAL_ERROR "${name}: ${absent} was written")
    endif()
  endif()
endforeach()
