# Draws the splash into a fresh folder and checks that it is a PNG of the picture's size.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${PROGRAM}" --out "${WORK}/Splash.png" RESULT_VARIABLE result
  OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "exit code ${result}\n${out}\n${err}")
endif()
file(READ "${WORK}/Splash.png" header LIMIT 24 HEX)
# The signature, then the header chunk: width 540 (0x21c) and height 960 (0x3c0).
if(NOT header MATCHES "^89504e470d0a1a0a0000000d494844520000021c000003c0$")
  message(FATAL_ERROR "Splash.png is not a 540 x 960 PNG (${header})")
endif()
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE bad OUTPUT_QUIET ERROR_QUIET)
if(NOT bad EQUAL 2)
  message(FATAL_ERROR "a missing --out should exit with 2, got ${bad}")
endif()
