# Runs the balls, obstacles, worlds, interface elements and widgets pages and the icons command
# into a fresh folder and checks the pictures and the usage errors.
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
draw_page(ui-widgets "\\[error\\]|\\[warning\\]")

# The interface pictures, written into a content folder of their own.
execute_process(COMMAND "${PROGRAM}" icons --out "${WORK}/content" RESULT_VARIABLE result
  OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR err MATCHES "\\[error\\]")
  message(FATAL_ERROR "icons: exit code ${result}\n${out}\n${err}")
endif()
foreach(picture IN ITEMS UI/BallIcons/Quastel.png UI/BallIcons/SocialMedia.png
    UI/WorldPreviews/Environment_1.png UI/Particles/coin.png)
  if(NOT EXISTS "${WORK}/content/${picture}")
    message(FATAL_ERROR "icons wrote no ${picture}")
  endif()
endforeach()

foreach(bad IN ITEMS "" "pages;--out;x.png" "balls")
  execute_process(COMMAND "${PROGRAM}" ${bad} RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
  if(NOT code EQUAL 2)
    message(FATAL_ERROR "'${bad}' should exit with 2, got ${code}")
  endif()
endforeach()
