# Runs the game headless for a few frames in a fresh data folder and checks what it leaves behind.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${PROGRAM}" --headless --frames 30 --data-dir "${WORK}"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "exit code ${result}\n${out}\n${err}")
endif()
file(READ "${WORK}/log.txt" log)
# Every line starts with the milliseconds since the program started, then its level.
string(REGEX MATCHALL "\n" ends "\n${log}")
string(REGEX MATCHALL "\n\\[ *[0-9]+ ms\\] \\[(info|warning|error)\\] " stamped "\n${log}")
list(LENGTH ends line_count)
list(LENGTH stamped stamped_count)
math(EXPR line_count "${line_count} - 1")
if(line_count LESS 10 OR NOT stamped_count EQUAL line_count)
  message(FATAL_ERROR "${stamped_count} of ${line_count} log lines are stamped:\n${log}")
endif()
if(NOT log MATCHES "ran 30 frames")
  message(FATAL_ERROR "log does not show the frames:\n${log}")
endif()
# The main controller waits its frames, then builds the machine and enters the first state.
if(NOT log MATCHES "frame 6: waiting \\(6 of 6\\)" OR NOT log MATCHES "entered StateLoading")
  message(FATAL_ERROR "log does not show the game's flow starting:\n${log}")
endif()
if(NOT EXISTS "${WORK}/services.json")
  message(FATAL_ERROR "the service stand-ins wrote no settings file")
endif()
if(NOT EXISTS "${WORK}/prefs.db")
  message(FATAL_ERROR "no preference store in the data folder")
endif()
# A recorded run replays: the recording holds the demo's scripted swipes and its stay in the
# background.
execute_process(COMMAND "${PROGRAM}" --headless --frames 660 --data-dir "${WORK}"
  --record-input "${WORK}/input.json" RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE err)
file(READ "${WORK}/input.json" recorded)
if(NOT result EQUAL 0 OR NOT recorded MATCHES "touchMove"
   OR NOT recorded MATCHES "\"applicationPause\", *\"paused\": *true"
   OR NOT recorded MATCHES "\"applicationPause\", *\"paused\": *false")
  message(FATAL_ERROR "recording failed (${result}): ${err}\n${recorded}")
endif()
execute_process(COMMAND "${PROGRAM}" --headless --frames 10 --data-dir "${WORK}"
  --input-script "${WORK}/input.json" RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "replaying the recording failed (${result}): ${err}")
endif()
execute_process(COMMAND "${PROGRAM}" --frames x RESULT_VARIABLE bad OUTPUT_QUIET ERROR_QUIET)
if(NOT bad EQUAL 2)
  message(FATAL_ERROR "a bad option should exit with 2, got ${bad}")
endif()
