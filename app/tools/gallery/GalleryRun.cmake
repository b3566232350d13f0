# Runs the balls, obstacles, worlds and interface elements pages into a fresh folder and checks
# the pictures and the usage errors.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Draws the page to <page>.png: it must exit 0 and write a PNG, with no log line matching
# `unresolved` (a part of the page that did not load).
function(draw_page page unresolved)
  execute_process(COMMAND "${PROGRAM}" ${page} --out "${WORK}/${page}.png" RESULT_VARIABLE result
    OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${page}: exit code ${result}\n${out}\n${err}")
  endif()
  if(err MATCHES "${unresolved}")
    message(FATAL_ERROR "${page}: a part of the page did not resolve:\n${err}")
  endif()
  file(READ "${WORK}/${page}.png" header LIMIT 8 HEX)
  if(NOT header STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${page}.png is not a PNG (${header})")
  endif()
endfunction()

draw_page(balls "NOT FOUND|no asset for key|no sphere details")
draw_page(obstacles "\\[error\\]")
draw_page(worlds "\\[error\\]")
draw_page(ui-elements "\\[error\\]|\\[warning\\]")

foreach(bad IN ITEMS "" "pages;--out;x.png" "balls")
  execute_process(COMMAND "${PROGRAM}" ${bad} RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
  if(NOT code EQUAL 2)
    message(FATAL_ERROR "'${bad}' should exit with 2, got ${code}")
  endif()
endforeach()
