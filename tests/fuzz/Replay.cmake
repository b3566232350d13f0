# The fuzz programs' replays, in every ordinary build (the sanitizer build too): each program's
# entry functions with ReplayMain.cpp instead of libFuzzer's driver, built by the ordinary
# compiler, and a test that feeds it the seed corpus and every past crash
# (regressions/<name>/: put the input of each crash found there, named for what it broke).
set(fuzz_folder "${CMAKE_CURRENT_LIST_DIR}")
function(vantu_fuzz_target name)
  cmake_parse_arguments(ARG "GAME" "" "DEPS" ${ARGN})
  add_executable(replay_${name} "${fuzz_folder}/fuzz_${name}.cpp" "${fuzz_folder}/ReplayMain.cpp")
  target_link_libraries(replay_${name} PRIVATE vantu_options ${ARG_DEPS})
  set(folders "${fuzz_folder}/corpus/${name}")
  if(IS_DIRECTORY "${fuzz_folder}/regressions/${name}")
    list(APPEND folders "${fuzz_folder}/regressions/${name}")
  endif()
  add_test(NAME FuzzReplay.${name} COMMAND replay_${name} ${folders})
  set_tests_properties(FuzzReplay.${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
include("${fuzz_folder}/Targets.cmake")
