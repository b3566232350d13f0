// The menu's entry over a whole start-up in process (the campaign fixtures' window around level
// 1, the program's components): the menu left for a bare state and entered again, the window's
// levels already loaded, so the entry's own work is timed (resetting and starting the loaded
// levels, the ball and camera put on the level's start, the home screen laid out). The goal is
// under 2 ms per entry (time per iteration, the exit before it included).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "src/foundation/BaseState.h"
#include "tests/states/GameRun.h"

namespace {

// Somewhere the menu is left for that decides nothing on the way back.
class BenchElsewhere : public game::BaseState {
 public:
  using BaseState::BaseState;
};

void BM_MenuEntry(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vantu-bench-states-" + std::to_string(getpid()));
  {
    game::testing::GameRun run(folder);
    const bool inMenu =
        run.StartToMenu({}, [](game::StateMachine& machine, game::SharedData* shared,
                               std::vector<std::unique_ptr<game::IState>>& states) {
          states.push_back(std::make_unique<BenchElsewhere>(machine, shared));
        });
    if (!inMenu) {
      state.SkipWithError("the start-up never reached the menu");
    } else {
      game::StateMachine& machine = run.Machine();
      for (auto _ : state) {
        machine.ChangeState<BenchElsewhere>();
        machine.ChangeState<game::StateMenu>();
      }
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MenuEntry)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
