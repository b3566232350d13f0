# Makes the clips in a fresh folder and checks that they are, byte for byte, the ones the game
# ships: a change of the recipe must come with its new clips.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${PROGRAM}" --out "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "exit code ${result}\n${out}\n${err}")
endif()
foreach(name thud scrape_loop hum spring)
  file(READ "${WORK}/${name}.wav" header LIMIT 16 HEX)
  if(NOT header MATCHES "^52494646........57415645666d7420$")
    message(FATAL_ERROR "${name}.wav is not a WAV file (${header})")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${name}.wav"
    "${CONTENT}/Sounds/Emitters/${name}.wav" RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${name}.wav differs from content/Sounds/Emitters/${name}.wav: run "
      "vantu-soundgen --out content/Sounds/Emitters and commit the clips")
  endif()
endforeach()
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE bad OUTPUT_QUIET ERROR_QUIET)
if(NOT bad EQUAL 2)
  message(FATAL_ERROR "a missing --out should exit with 2, got ${bad}")
endif()
