// The developer menu's own work per frame, open over a bare scene: its update (interface hiding
// check, panel visibility) and its overlay pass, the entries laid out and drawn without GL (the
// overlay runs its pass in frames that are not drawn, so presses work the same). Goal: under
// 0.05 ms a frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GuiOverlay.h"
#include "engine/input/Screen.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "src/devtools/menu/DebugControls.h"
#include "src/economy/Economy.h"
#include "src/foundation/SharedData.h"

namespace {

namespace fs = std::filesystem;

void BM_DeveloperMenuFrame(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  const fs::path folder =
      fs::temp_directory_path() / ("vantu_bench_devtools_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  engine::DataFolder::Set(folder);
  engine::Prefs::Open(folder / "prefs.db");
  {
    engine::Engine engine;
    engine.GetOrAddSystem<engine::GuiOverlay>();
    engine::Screen::SetSize(1280, 720);
    game::Economy economy;
    economy.Init();
    game::SharedData shared;
    shared.economy = &economy;
    auto* controls = engine::GameObject::Create(game::DebugControls::OBJECT_NAME)
                         ->AddComponent<game::DebugControls>();
    controls->shared = &shared;
    controls->economy = &economy;
    controls->showMenu = true;
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    state.counters["entries"] = static_cast<double>(controls->Entries(1280, 720).size());
  }
  engine::Prefs::Close();
  engine::DataFolder::Reset();
  fs::remove_all(folder);
}
BENCHMARK(BM_DeveloperMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
  engine::Engine engine;
  engine.GetOrAddSystem<engine::GuiOverlay>();
  engine.RunFrame();
  for (auto _ : state) engine.RunFrame();
}
// The same engine frame without the menu: the menu's share is the difference.
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
