# Runs the level tool on the demo level and on broken files: what it writes, what it refuses
# (exit 1, nothing written, the old output kept), that two bakes write the same bytes, and its
# usage errors (exit 2).
set(FILES "${SOURCE}/tests/authoring/levelfiles")
set(DEMO "${SOURCE}/levels/examples/bake-demo.level.json")
file(REMOVE_RECURSE "${WORK}")

include("${CMAKE_CURRENT_LIST_DIR}/BakeRun.cmake")

function(hashes folder outvar)
  file(GLOB_RECURSE files RELATIVE "${folder}" "${folder}/*")
  list(SORT files)
  set(all "")
  foreach(f ${files})
    file(SHA256 "${folder}/${f}" h)
    string(APPEND all "${f}=${h};")
  endforeach()
  set(${outvar} "${all}" PARENT_SCOPE)
endfunction()

# The demo: written, described, read back alike; a second bake writes the same bytes.
run(0 --out "${WORK}/a" --summary "${DEMO}")
set(level "${WORK}/a/LevelPrefabs/bake_001_v01")
if(NOT EXISTS "${level}/bake_001_v01.object.json")
  message(FATAL_ERROR "no bake_001_v01 template in ${WORK}/a\n${out}\n${err}")
endif()
foreach(expect "\"name\":\"001_v01\"" "\"resource\":\"LevelPrefabs/bake_001_v01/bake_001_v01\""
    "\"errors\":[]" "\"reloadMatches\":true" "\"TemporaryTerrain\":1" "\"Pipe\":2"
    "\"hardcoreSectionEntry\":1")
  string(FIND "${out}" "${expect}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the summary lacks ${expect}:\n${out}\n${err}")
  endif()
endforeach()
run(0 --out "${WORK}/b" "${DEMO}")
hashes("${WORK}/a" first)
hashes("${WORK}/b" second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two bakes differ:\n${first}\n${second}")
endif()

# Broken files: exit 1, the reason with file, item and field, nothing written.
foreach(case
    "bad-json|bad-json.level.json: "
    "unknown-key|items[1] (id 2).colour: unknown key"
    "unknown-type|items[1] (id 2).type: no item class is named 'LevelTerain'"
    "unknown-field|items[1] (id 2).settings.lenght: unknown field of LevelTerrain"
    "unknown-value|items[1] (id 2).settings.appearance: unknown value 'Shiny' of TerrainAppearance"
    "dangling-parent|items[1] (id 2).anchor.parent: no item has the id 7"
    "repeated-id|items[1] (id 1).id: id 1 is used by an earlier item"
    "folded-link|'Terrain Link 3' folds: it narrows by 1"
    "huge-slab|items[1] (id 2).settings.backbone.zScale: out of range 0.01 .. 2000"
    "zero-length|items[1] (id 2).settings.backbone.zScale: out of range 0.01 .. 2000"
    "negative-width|items[1] (id 2).settings.backbone.widthInitial: out of range 0.01 .. 200"
    "far-offset|items[1] (id 2).offsetPosition[2]: out of range -100000 .. 100000")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 expect)
  refused("${name}" "${FILES}/${name}.level.json" "${expect}")
endforeach()

# A failing rebake keeps the level that was there; the good file beside it is still baked.
run(0 --out "${WORK}/keep" "${FILES}/small.level.json")
hashes("${WORK}/keep" before)
run(1 --out "${WORK}/keep" "${FILES}/folded-link.level.json")
hashes("${WORK}/keep" after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "a failed bake changed the old output:\n${before}\n${after}")
endif()

foreach(usage "" "--bogus;${DEMO}" "--out" "--picture;x.png;${DEMO};${DEMO}")
  run(2 ${usage})
endforeach()

# The build bakes with the environment a player's shell has: no driver chosen. The tool still
# opens no sound card and no display (a machine without them would print a warning per level).
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SDL_AUDIODRIVER --unset=SDL_VIDEODRIVER
  --unset=DISPLAY --unset=WAYLAND_DISPLAY "${PROGRAM}" --out "${WORK}/quiet" "${DEMO}"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the bake without drivers failed (${result}):\n${out}\n${err}")
endif()
foreach(noise "[Audio]" "ALSA" "Video could not start")
  string(FIND "${out}${err}" "${noise}" at)
  if(at GREATER_EQUAL 0)
    message(FATAL_ERROR "the bake without drivers reached for a device ('${noise}'):\n${out}\n${err}")
  endif()
endforeach()
