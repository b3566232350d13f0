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
#include "engine/core/Transform.h"
#include "engine/gui/GuiOverlay.h"
#include "engine/input/Screen.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "src/devtools/menu/DebugControls.h"
#include "src/devtools/tools/HudStats.h"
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

// The statistics panel's count over a scene of 5,000 objects: 50 roots of 99 children, every
// other one with a box mesh and collider, every tenth static. Goal: under 5 ms.
void BM_HudStatsCollect(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::Engine engine;
  auto box = std::make_shared<engine::Mesh>(engine::ProceduralMeshes::Box());
  int made = 0;
  for (int root = 0; root < 50; ++root) {
    engine::GameObject* parent = engine::GameObject::Create("Root" + std::to_string(root));
    ++made;
    for (int child = 0; child < 99; ++child, ++made) {
      engine::GameObject* object = engine::GameObject::Create("Object" + std::to_string(made));
      object->GetTransform()->SetParent(parent->GetTransform(), false);
      if (made % 2 == 0) {
        object->AddComponent<engine::MeshRenderer>();
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(box);
        object->AddComponent<engine::BoxCollider>();
      }
      object->SetStatic(made % 10 == 0);
    }
  }
  auto* stats = engine::GameObject::Create("Hud")->AddComponent<game::HudStats>();
  engine.RunFrame();
  for (auto _ : state) stats->CollectStats();
  state.counters["objects"] = stats->Count("total");
}
BENCHMARK(BM_HudStatsCollect)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
