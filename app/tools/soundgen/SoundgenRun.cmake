# Makes the clips in a fresh folder and checks that they are, byte for byte, the ones the game
# ships, and that the shipped folder holds no clip the tool no longer makes: a change of a recipe
# must come with its new clips.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${PROGRAM}" --out "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "exit code ${result}\n${out}\n${err}")
endif()
file(GLOB_RECURSE made RELATIVE "${WORK}" "${WORK}/*")
file(GLOB_RECURSE shipped RELATIVE "${CONTENT}/Sounds" "${CONTENT}/Sounds/*")
list(SORT made)
list(SORT shipped)
if(NOT made STREQUAL shipped)
  message(FATAL_ERROR "content/Sounds holds other files than the tool makes:\n"
    "made: ${made}\nshipped: ${shipped}\nrun vantu-soundgen --out content/Sounds and commit")
endif()
set(total 0)
foreach(name IN LISTS made)
  file(READ "${WORK}/${name}" header LIMIT 16 HEX)
  if(NOT header MATCHES "^52494646........57415645666d7420$")
    message(FATAL_ERROR "${name} is not a WAV file (${header})")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${name}"
    "${CONTENT}/Sounds/${name}" RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${name} differs from content/Sounds/${name}: run "
      "vantu-soundgen --out content/Sounds and commit the clips")
  endif()
  file(SIZE "${CONTENT}/Sounds/${name}" size)
  math(EXPR total "${total} + ${size}")
endforeach()
# The clips travel with every build of the game.
if(total GREATER 3000000)
  message(FATAL_ERROR "content/Sounds holds ${total} bytes, more than 3 MB")
endif()
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE bad OUTPUT_QUIET ERROR_QUIET)
if(NOT bad EQUAL 2)
  message(FATAL_ERROR "a missing --out should exit with 2, got ${bad}")
endif()
