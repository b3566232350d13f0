# The fuzz programs, one per reader of outside input, and the libraries each links. Included by
# the fuzz build (tests/fuzz/CMakeLists.txt: libFuzzer programs) and by the ordinary builds
# (tests/fuzz/Replay.cmake: the replays of their corpora); each defines vantu_fuzz_target.
# GAME marks a program that links the whole game: the fuzz build makes those only on request
# (target vantu_fuzzers_game), as clang must compile all of the game again for them, and the short
# runs of the test suite leave them out; their replays run in every build like the others.
vantu_fuzz_target(json_record DEPS engine_json)
vantu_fuzz_target(settings DEPS engine_platform game_economy)
vantu_fuzz_target(template DEPS engine_resources engine_effects engine_render)
vantu_fuzz_target(bundle DEPS engine_bundles)
vantu_fuzz_target(input_script DEPS engine_input)
vantu_fuzz_target(crypto DEPS engine_crypto game_economy)
vantu_fuzz_target(inventory DEPS game_economy)
vantu_fuzz_target(level_file DEPS vantu_app GAME)
vantu_fuzz_target(recipe DEPS vantu_levelcompose GAME)
vantu_fuzz_target(level_template DEPS vantu_app GAME)
vantu_fuzz_target(mesh_file DEPS engine_mesh)
