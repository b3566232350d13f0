// Costs of the game foundation's hot paths.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/demo/DemoCourse.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "src/economy/SessionManager.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/GameTimer.h"
#include "src/foundation/LevelMetadata.h"
#include "src/foundation/MainController.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"
#include "src/states/GameStates.h"
#include "src/states/StateMenu.h"

namespace {

using namespace game;

// A coin pick-up heard by as many mission counters as the argument says.
void BM_RaiseGameEvent(benchmark::State& state) {
  const int listeners = static_cast<int>(state.range(0));
  std::vector<int64_t> counters(static_cast<size_t>(listeners), 0);
  std::vector<engine::EventToken> tokens;
  for (int64_t& counter : counters) {
    tokens.push_back(GameEvents::OnCoinReached().Add([&counter](GameType type) {
      if (type == GameType::Normal) ++counter;
    }));
  }
  for (auto _ : state) {
    GameEvents::Fire_OnCoinReached(GameType::Normal);
    benchmark::ClobberMemory();
  }
  for (engine::EventToken token : tokens) GameEvents::OnCoinReached().Remove(token);
  state.SetItemsProcessed(state.iterations() * listeners);
}

// The run timer's text for 10,000 different elapsed times, as a leaderboard or results list needs.
void BM_FormatTimerTexts(benchmark::State& state) {
  engine::Engine engine;
  GameTimer* timer = GameTimer::Create("GameTimer Bench");
  constexpr int COUNT = 10000;
  std::vector<float> times;
  for (int i = 0; i < COUNT; ++i) times.push_back(static_cast<float>(i) * 0.3597f);
  for (auto _ : state) {
    for (float time : times) {
      timer->SetTime(time);
      std::string text = timer->ToString();
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetItemsProcessed(state.iterations() * COUNT);
}

// The start-up as a headless run has it, from the first frame to the menu state: the demo course
// and the game's start scene (controller, publisher, splash) over the local service stand-ins,
// the publisher ready after its default second, no drawing. Wall time per start-up; the goal is
// under 0.5 s. Every start after the first is a cold start over the same data folder.
void BM_StartUpToTheMenu(benchmark::State& state) {
  vantu::RegisterGame();
  const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                     ("vantu-bench-startup-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  engine::DataFolder::Set(data);
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  if (!engine::Prefs::Open(data / "prefs.db")) {
    state.SkipWithError("the preference store did not open");
    return;
  }
  int64_t frames = 0;
  for (auto _ : state) {
    game::Singles::ResetForTests();
    engine::Engine engine;
    engine.GetOrAddSystem<engine::PlatformServices>();
    vantu::DemoCourse::Build(engine.GetLiveScene());
    game::MainController* controller = game::GameStates::BuildStartScene(engine.GetLiveScene());
    auto inMenu = [controller] {
      game::StateMachine* machine = controller->GetStateMachine();
      return machine && machine->CurrentState() &&
             machine->CurrentState() == machine->FindState<game::StateMenu>();
    };
    int run = 0;
    while (!inMenu() && run < 1000) {
      engine.RunFrame();
      ++run;
    }
    if (!inMenu()) {
      state.SkipWithError("the start-up did not reach the menu");
      break;
    }
    frames += run;
  }
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  engine::Prefs::Close();
  engine::DataFolder::Reset();
  std::filesystem::remove_all(data);
}

// The section parse over 10,000 different names, as a pool of authored sections is read.
void BM_ParseSectionNames(benchmark::State& state) {
  constexpr int COUNT = 10000;
  const char* types[] = {"Start", "Mid", "End"};
  const char* flags[] = {"", "_p", "_u+p", "_hd"};
  std::vector<std::string> names;
  for (int i = 0; i < COUNT; ++i) {
    names.push_back(
        game::ResourceHandler::GetLevelResourceName(i % 1000, 1 + i % 3, types[i % 3], i % 7) +
        flags[i % 4]);
  }
  game::LevelMetadata result;
  for (auto _ : state) {
    int valid = 0;
    for (const std::string& name : names) {
      valid += game::ResourceHandler::TryParseLevelSectionSceneName(name, "", "Tiled", result);
    }
    benchmark::DoNotOptimize(valid);
  }
  state.SetItemsProcessed(state.iterations() * COUNT);
}

}  // namespace

BENCHMARK(BM_StartUpToTheMenu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ParseSectionNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaiseGameEvent)->Arg(100)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_FormatTimerTexts)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
