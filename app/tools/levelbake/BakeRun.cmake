# What the level tool's run scripts share (included by them; PROGRAM and WORK as they were given).

# Runs the tool with the arguments; any other exit code than expected stops the script. Leaves its
# stdout and stderr in out and err.
function(run expected)
  execute_process(COMMAND "${PROGRAM}" ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  if(NOT result EQUAL expected)
    message(FATAL_ERROR "${ARGN}: exit code ${result}, expected ${expected}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# A broken file: refused (exit 1) with the reason in stderr and nothing written to WORK/<name>.
function(refused name file expect)
  run(1 --out "${WORK}/${name}" "${file}")
  string(FIND "${err}" "${expect}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${name}: the error lacks '${expect}':\n${err}")
  endif()
  if(EXISTS "${WORK}/${name}/LevelPrefabs")
    message(FATAL_ERROR "${name}: something was written")
  endif()
endfunction()
