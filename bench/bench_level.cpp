// A generated level of 300 pickups (coins, bananas and bombs in three groups) and 20 spawnpoints,
// loaded from its template and initialised the way its owner does it, frame by frame until it
// has loaded and been reset: the goal is no frame over 16 ms (counter "worstFrameMs"). Then the
// pickup lookup of a collect (`CollectCollectable` with an instant-free collect on a live level).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/effects/EffectComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/Level.h"
#include "src/level/LevelComponents.h"

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr int PICKUPS = 300;
constexpr int SPAWNPOINTS = 20;
constexpr const char* NAME = "bench_300_v01";

Json At(float x, float y, float z) { return Json::array({x, y, z}); }
Json Ref(const std::string& path) { return Json{{"ref", path}}; }

// The content the level needs (pickup templates, meshes, materials) and the level itself.
class BenchContent {
 public:
  BenchContent()
      : root(fs::temp_directory_path() / ("vantu_bench_level_" + std::to_string(getpid()))) {
    const fs::path content = VANTU_CONTENT_DIR;
    for (const char* part : {"Prefabs/_Level", "Meshes"}) {
      fs::create_directories(root / part);
      fs::copy(content / part, root / part, fs::copy_options::recursive);
    }
    WriteLevel();
    engine::Resources::SetRoot(root);
    game::Layers::RegisterNames();
    engine::Resources::RegisterComponent<engine::MeshRenderer>();
    engine::Resources::RegisterComponent<engine::Camera>();
    engine::Resources::RegisterComponent<engine::Light>();
    engine::EffectComponents::Register();
    engine::PhysicsComponents::Register();
    game::LevelComponents::Register();
  }
  ~BenchContent() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

 private:
  void WriteLevel() const {
    Json children = Json::array();
    Json containers = Json::array();
    Json spawnpoints = Json::array();
    Json colliders = Json::array();
    children.push_back({{"name", "Ground"},
                        {"layer", "Terrain Static"},
                        {"position", At(0, -0.5f, 150)},
                        {"scale", At(10, 1, 320)},
                        {"components", {{{"type", "BoxCollider"}}}}});
    colliders.push_back(Ref("Ground"));
    for (int i = 0; i < PICKUPS; ++i) {
      const std::string name = "P" + std::to_string(i);
      children.push_back({{"name", name},
                          {"position", At(static_cast<float>(i % 3 - 1), 0.8f, i * 1.0f)},
                          {"components",
                           {{{"type", "CollectableContainer"},
                             {"level", Ref(".")},
                             {"uniqueID", 1000 + i},
                             {"collectableGroup", i % 3}}}}});
      containers.push_back(Ref(name));
    }
    for (int i = 1; i <= SPAWNPOINTS; ++i) {
      const std::string name = "S" + std::to_string(i);
      children.push_back(
          {{"name", name},
           {"position", At(0, 0, i * 15.0f)},
           {"components",
            {{{"type", "Spawnpoint"},
              {"level", Ref(".")},
              {"spawnpointNumber", i},
              {"spawnPoint", {{"position", At(0, 0.55f, i * 15.0f)}}},
              {"triggerCollider", Ref(name + "/Trigger")},
              {"body", Ref(name + "/Pad")}}}},
           {"children",
            {{{"name", "Pad"},
              {"components",
               {{{"type", "MeshRenderer"},
                 {"materials",
                  {{{"resource", "Prefabs/_Level/Materials/Theme01_SpawnpointMain"}},
                   {{"resource", "Prefabs/_Level/Materials/Theme01_SpawnpointLed"}}}}}}}},
             {{"name", "Trigger"},
              {"tag", "Spawnpoint"},
              {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}}}}});
      spawnpoints.push_back(Ref(name));
    }
    const Json level = {{"type", "Level"},
                        {"id", 300},
                        {"levelTheme", {{"resource", "Prefabs/_Level/Themes/LevelTheme_01"}}},
                        {"pointStart", {{"position", At(0, 0, 0)}}},
                        {"pointFinish", {{"position", At(0, 0, 300)}}},
                        {"spawnpoints", spawnpoints},
                        {"staticColliders", colliders},
                        {"collectableContainers", containers}};
    const Json file = {{"format", 1},
                       {"root", {{"name", NAME}, {"components", {level}}, {"children", children}}}};
    fs::create_directories(root / "LevelPrefabs" / NAME);
    std::ofstream(root / "LevelPrefabs" / NAME / (std::string(NAME) + ".object.json"))
        << file.dump();
  }

  fs::path root;
};

BenchContent& Content() {
  static BenchContent content;
  return content;
}

game::Level* LoadAndInit() {
  game::Level* level = game::ResourceHandler::LoadLevel(NAME, "");
  if (!level) return nullptr;
  level->DestroyDummyPlatforms();
  level->PrepareActiveCollectableGroup(game::CollectableGroups::Group0,
                                       game::CollectableTypes::coin);
  level->PrepareActiveCollectableGroup(game::CollectableGroups::Group1,
                                       game::CollectableTypes::banana);
  level->PrepareActiveCollectableGroup(game::CollectableGroups::Group2,
                                       game::CollectableTypes::bomb);
  level->PrepareActiveCollectableKey(0, level->id);
  level->Init({0, 0, 0}, engine::Quaternion(1, 0, 0, 0), true);
  return level;
}

void PlayOwnersOrder(game::Level& level) {
  level.SetActiveCollectables(true);
  level.SetActiveCollectableKeys(true);
  level.SetEnablePhysics(true);
  level.ResetLevel();
  level.StartLevel();
}

// Each frame from the load to the reset after OnLoaded, timed on its own.
void BM_LevelLoadAndInitFrames(benchmark::State& state) {
  Content();
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::Engine engine;
  double worst = 0;
  double total = 0;
  int frames = 0;
  int pickups = 0;
  for (auto _ : state) {
    using Clock = std::chrono::steady_clock;
    // The load and the owner's calls happen inside a frame's work; counted with the next frame.
    auto started = Clock::now();
    game::Level* level = LoadAndInit();
    if (!level) {
      state.SkipWithError("the generated level did not load");
      return;
    }
    bool played = false;
    level->OnLoaded.Add([&] {
      PlayOwnersOrder(*level);
      played = true;
    });
    for (int i = 0; i < 10 && !played; ++i) {
      engine.RunFrame();
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
      worst = std::max(worst, ms);
      total += ms;
      ++frames;
      started = Clock::now();
    }
    pickups = static_cast<int>(level->currentCollectables.Size());
    state.PauseTiming();
    level->Destroy();
    engine.RunFrame();
    state.ResumeTiming();
  }
  state.counters["worstFrameMs"] = worst;
  state.counters["meanFrameMs"] = frames ? total / frames : 0;
  state.counters["framesToLoad"] =
      static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["pickups"] = pickups;
}
BENCHMARK(BM_LevelLoadAndInitFrames)->Unit(benchmark::kMillisecond)->Iterations(20);

// The pickup lookup a collect makes, on the live level: each call finds the pickup by its trigger
// among 300 and starts its flight again (a collected pickup restarts it). A frame now and then
// lets the tween system drop the killed flights.
void BM_CollectCollectable(benchmark::State& state) {
  Content();
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::Engine engine;
  game::Level* level = LoadAndInit();
  for (int i = 0; i < 10 && level && !level->initialized; ++i) engine.RunFrame();
  if (!level || !level->initialized) {
    state.SkipWithError("the generated level did not load");
    return;
  }
  PlayOwnersOrder(*level);
  std::vector<const engine::Collider*> triggers;
  for (const auto& [trigger, pickup] : level->currentCollectables) triggers.push_back(trigger);
  engine::GameObject* target = engine::GameObject::Create("Target");
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  size_t next = 0;
  int sinceFrame = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        level->CollectCollectable(triggers[next], camera, target->GetTransform()));
    next = (next + 7) % triggers.size();
    if (++sinceFrame == 5000) {
      state.PauseTiming();
      engine.RunFrame();
      sinceFrame = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_CollectCollectable);

}  // namespace

BENCHMARK_MAIN();
