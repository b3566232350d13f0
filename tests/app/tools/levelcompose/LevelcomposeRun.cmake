# Runs the composer as the content scripts do: a recipe written, baked clean and composed again
# to the same bytes; a broken recipe refused (exit 1) with the file it would write left as it
# was; --check passes on a file in step and fails on one edited by hand; usage errors exit 2;
# and the committed authoring files are what their committed recipes compose.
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
