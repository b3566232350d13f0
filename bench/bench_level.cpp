// A generated level of 300 pickups (coins, bananas and bombs in three groups) and 20 spawnpoints,
// loaded from its template and initialised the way its owner does it, frame by frame until it
// has loaded and been reset: the goal is no frame over 16 ms (counter "worstFrameMs"). Then the
// pickup lookup of a collect (`CollectCollectable` with an instant-free collect on a live level).
// Then 200 moving obstacles of every kind for 60 s of simulated time: the goal is under 0.2 ms of
// obstacle work (their physics-step callbacks) per fixed step, counters "obstacleUsMean" and
// "obstacleUsP99"; "stepUsMean" is the whole fixed step with the physics library's.
// Then ten spawners (five of balls, three of boxes, two of projectiles) at half-second intervals
// for 120 s of simulated time: the goal is under 0.1 ms of spawner work (the spawners' and their
// objects' physics-step and frame callbacks) per fixed step, counters "spawnerUsMean" and
// "spawnerUsP99"; "pooled" is the clones made by the end, which must not have grown since
// "pooledAt60s".
// Then a frame at 1280x720 on the software renderer with two world portals in view, each drawing
// the world beyond it into its own screen-sized texture beside the game camera: the goal is a
// median under 8 ms (counters "median_ms", "p99_ms"). Then the portal's crossing logic alone, one
// late-frame step of a portal with the camera sweeping through it (time per iteration).
// Then the campaign chain over the test fixtures (tests/fixtures/LevelPrefabs): from level 1 to
// level 21, one AdvanceCurrentLevel and LoadLevels at a time, every frame until each load calls
// back timed with the load's own work in its first frame: the goal is no frame over 50 ms
// (counter "worstFrameMs"; the first load of the whole window, "firstLoadWorstFrameMs", apart).
// Then the section choice of one generated level from the fixtures' "Tiled" pool (time per level).
// Then each of the 80 campaign objects as the build bakes them, loaded cold (nothing cached) up to
// OnLoaded: the goal is under 100 ms for the largest, and a baked size ("kB") of at most 1 MB;
// last the baked sizes of the campaign and the "Tiled" pool together, goal 40 MB ("totalMB").
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SourceDir.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/effects/EffectComponents.h"
#include "engine/math/Quat.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Skybox.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiCoreComponents.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/foundation/Layers.h"
#include "src/foundation/LevelSectionsPoolDetails.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/EnvironmentPortal.h"
#include "src/level/EnvironmentSetter.h"
#include "src/level/Level.h"
#include "src/level/LevelComponents.h"
#include "src/level/LevelManager.h"
#include "src/level/LevelSectionsProgression.h"
#include "src/level/MovingObject.h"
#include "src/level/ObjectSpawner.h"
#include "src/level/ProjectileSpawner.h"
#include "src/level/SpawnSchedule.h"
#include "tests/level/CampaignObjects.h"
#include "tests/level/ModeObjects.h"

namespace {

// Cases that time the game's own work draw no frame, whatever GL context an earlier case in the
// process left current (the drawn cases open one, and a frame would then draw).
void DrawNothing(engine::Engine& engine) {
  engine.GetOrAddSystem<engine::RenderSystem>().SetDrawMode(engine::DrawMode::None);
}

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr int PICKUPS = 300;
constexpr int SPAWNPOINTS = 20;
constexpr const char* NAME = "bench_300_v01";
constexpr const char* MOVING = "bench_moving_v01";
constexpr int OBSTACLES = 200;
constexpr const char* SPAWNERS = "bench_spawners_v01";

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
    WriteMovingLevel();
    WriteSpawnerLevel();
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

  // Six kinds in turn on a 12 m grid, so that none touches another: path platforms, hammers,
  // tilting boards (timed and free on their hinge), conveyors and hanging plates, with varied
  // legs, curves, pauses, delays and starting points.
  void WriteMovingLevel() const {
    Json children = Json::array();
    auto box = [](float x, float y, float z) {
      return Json{{"type", "BoxCollider"}, {"size", {{"x", x}, {"y", y}, {"z", z}}}};
    };
    const Json kinematic = {{"type", "Rigidbody"}, {"isKinematic", true}};
    for (int i = 0; i < OBSTACLES; ++i) {
      const std::string name = "O" + std::to_string(i);
      const float x = static_cast<float>(i % 10) * 12;
      const float z = static_cast<float>(i / 10) * 12;
      Json timing = {{"level", Ref(".")},
                     {"startDelay", (i % 4) * 0.25f},
                     {"startT", (i % 5) * 0.2f},
                     {"loopType", i % 3 == 0 ? 1 : 0},
                     {"forwardDuration", 1.0f + (i % 7) * 0.3f},
                     {"forwardCurve", 1 + i % 18},
                     {"forwardPause", (i % 2) * 0.5f},
                     {"backwardsDuration", 1.5f + (i % 5) * 0.2f},
                     {"backwardsCurve", 1 + (i + 5) % 18},
                     {"backwardsPause", (i % 3) * 0.25f}};
      Json object = {{"name", name}, {"layer", "Obstacle"}, {"position", At(x, 2, z)}};
      switch (i % 6) {
        case 0:
          timing["type"] = "MovingPlatform";
          timing["rigidbody"] = Ref(name);
          timing["path"] = {{{"position", At(x, 2, z)}},
                            {{"position", At(x + 3, 3, z)}, {"rotation", At(0, 45, 0)}},
                            {{"position", At(x + 6, 2, z + 2)}, {"rotation", At(0, 90, 0)}}};
          object["components"] = {box(3, 0.5f, 3), kinematic, timing};
          break;
        case 1:
          timing["type"] = "Hammer";
          timing["rigidbody"] = Ref(name);
          timing["rotationAngle"] = 70;
          timing["colliderCapsule"] = Ref(name);
          object["components"] = {{{"type", "CapsuleCollider"}}, kinematic, timing};
          break;
        case 2:
        case 3:
          timing["type"] = "BalancePlatform";
          timing["rigidbody"] = Ref(name);
          timing["platformAngle"] = 15;
          timing["automaticMovement"] = i % 6 == 2;
          object["components"] = {box(2, 0.2f, 6), {{"type", "Rigidbody"}, {"mass", 2}}, timing};
          break;
        case 4:
          object["components"] = {box(4, 0.5f, 10),
                                  kinematic,
                                  {{"type", "Conveyor"},
                                   {"level", Ref(".")},
                                   {"speed", 2 + i % 3},
                                   {"rigidBody", Ref(name)}}};
          break;
        default:
          object["components"] = {{{"type", "HingePlatform"},
                                   {"level", Ref(".")},
                                   {"platformParent", Ref(name + "/Holder")},
                                   {"mountCollider", Ref(name + "/Mount")},
                                   {"platform", Ref(name + "/Holder/Plate")},
                                   {"platformWidth", 2},
                                   {"platformLenght", 1.5f}}};
          object["children"] = {{{"name", "Mount"},
                                 {"position", At(0, 1.5f, 0)},
                                 {"components", {box(3, 0.2f, 0.2f)}}},
                                {{"name", "Holder"},
                                 {"children",
                                  {{{"name", "Plate"},
                                    {"scale", At(2, 1.5f, 0.1f)},
                                    {"components", {box(1, 1, 1)}}}}}}};
          break;
      }
      children.push_back(object);
    }
    const Json level = {{"type", "Level"},
                        {"id", 301},
                        {"levelTheme", {{"resource", "Prefabs/_Level/Themes/LevelTheme_01"}}},
                        {"pointStart", {{"position", At(0, 0, 0)}}},
                        {"pointFinish", {{"position", At(0, 0, 240)}}}};
    const Json file = {
        {"format", 1},
        {"root", {{"name", MOVING}, {"components", {level}}, {"children", children}}}};
    fs::create_directories(root / "LevelPrefabs" / MOVING);
    std::ofstream(root / "LevelPrefabs" / MOVING / (std::string(MOVING) + ".object.json"))
        << file.dump();
  }

  // Ten spawners 15 m apart over a slope that carries what they drop off its edge: balls and
  // boxes fall 200 m and die, projectiles cross 12 m.
  void WriteSpawnerLevel() const {
    Json children = Json::array();
    children.push_back(
        {{"name", "Slope"},
         {"layer", "Terrain Static"},
         {"position", At(70, -1, 8)},
         {"rotation", At(30, 0, 0)},
         {"components", {{{"type", "BoxCollider"}, {"size", {{"x", 160}, {"y", 1}, {"z", 16}}}}}}});
    auto portal = [](const std::string& name, float z, float yaw) {
      return Json{{"name", name},
                  {"position", At(0, 0, z)},
                  {"rotation", At(0, yaw, 0)},
                  {"components",
                   {{{"type", "BoxCollider"},
                     {"isTrigger", true},
                     {"size", {{"x", 2}, {"y", 2}, {"z", 0.1}}}}}}};
    };
    const Json schedule = {
        {"level", Ref(".")}, {"delay", 0}, {"interval", 0.5}, {"intervalVariation", 0.2}};
    for (int i = 0; i < 10; ++i) {
      const std::string name = "Spawner" + std::to_string(i);
      Json part = schedule;
      Json object = {{"name", name}, {"position", At(i * 15.0f, 2, 0)}};
      if (i < 8) {
        part["type"] = "ObjectSpawner";
        part["portal"] = Ref(name + "/Portal");
        part["objectOffset"] = 0.6;
        part["spawningSpeed"] = 4;
        object["children"] = Json::array({portal("Portal", 0, 0)});
        if (i >= 5) {
          part["objectType"] = 1;
          part["spawningObject"] = {{"template", "Prefabs/_Level/SpawnerBox"}};
        }
      } else {
        part["type"] = "ProjectileSpawner";
        part["portalStart"] = Ref(name + "/Start");
        part["portalEnd"] = Ref(name + "/End");
        part["projectileSpeed"] = 6;
        part["projectileSize"] = 0.6;
        object["children"] = Json::array({portal("Start", 0, 0), portal("End", 12, 180)});
      }
      object["components"] = Json::array({part});
      children.push_back(object);
    }
    const Json level = {{"type", "Level"},
                        {"id", 302},
                        {"levelTheme", {{"resource", "Prefabs/_Level/Themes/LevelTheme_01"}}},
                        {"pointStart", {{"position", At(0, 0, 0)}}},
                        {"pointFinish", {{"position", At(0, 0, 20)}}}};
    const Json file = {
        {"format", 1},
        {"root", {{"name", SPAWNERS}, {"components", {level}}, {"children", children}}}};
    fs::create_directories(root / "LevelPrefabs" / SPAWNERS);
    std::ofstream(root / "LevelPrefabs" / SPAWNERS / (std::string(SPAWNERS) + ".object.json"))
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
  DrawNothing(engine);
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
  DrawNothing(engine);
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

using Clock = std::chrono::steady_clock;

// Marks where the physics step's component callbacks begin: made before the level, it is first
// in the engine's list of them.
class StepStart : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "StepStart";
  static inline Clock::time_point at;
  void FixedUpdate() override { at = Clock::now(); }
};

double Micros(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::micro>(to - from).count();
}

double Mean(const std::vector<double>& values) {
  double sum = 0;
  for (double v : values) sum += v;
  return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

double P99(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() * 99 / 100];
}

// A generated level loaded, initialised and put in play as its owner does; none (the run
// skipped with the reason) when it does not load.
game::Level* PlayGeneratedLevel(benchmark::State& state, engine::Engine& engine,
                                std::string_view name) {
  game::Level* level = game::ResourceHandler::LoadLevel(name, "");
  if (!level) {
    state.SkipWithError("the generated level did not load");
    return nullptr;
  }
  level->Init({0, 0, 0}, engine::Quaternion(1, 0, 0, 0), true);
  for (int i = 0; i < 10 && !level->initialized; ++i) engine.RunFrame();
  PlayOwnersOrder(*level);
  return level;
}

// Reads the clock right after the callbacks (just before the physics library's step) and right
// after that step.
class StepClock : public engine::EngineSystem {
 public:
  explicit StepClock(int order) : order(order) {}
  engine::SystemOrder FrameOrder() const override {
    return static_cast<engine::SystemOrder>(order);
  }
  void OnPhysicsStep(float) override { at = Clock::now(); }
  Clock::time_point at;
  int order;
};

void BM_MovingObstacles60s(benchmark::State& state) {
  Content();
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  constexpr int STEPS = 60 * 60;
  std::vector<double> obstacleUs;
  std::vector<double> stepUs;
  uint64_t advanced = 0;
  size_t movers = 0;
  for (auto _ : state) {
    engine::Engine engine;
    DrawNothing(engine);
    StepClock callbacksDone(static_cast<int>(engine::SystemOrder::Physics) - 1);
    StepClock physicsDone(static_cast<int>(engine::SystemOrder::Physics) + 1);
    engine.AddSystem(&callbacksDone);
    engine.AddSystem(&physicsDone);
    engine::GameObject::Create("StepStart")->AddComponent<StepStart>();
    game::Level* level = PlayGeneratedLevel(state, engine, MOVING);
    if (!level) return;
    obstacleUs.clear();
    stepUs.clear();
    for (int step = 0; step < STEPS; ++step) {
      engine.RunFrame();
      obstacleUs.push_back(Micros(StepStart::at, callbacksDone.at));
      stepUs.push_back(Micros(StepStart::at, physicsDone.at));
    }
    advanced = 0;
    const auto timed = level->GetGameObject()->GetComponentsInChildren<game::MovingObject>();
    movers = timed.size();
    for (const game::MovingObject* mover : timed) advanced += mover->AdvancedSteps();
    engine.RemoveSystem(&callbacksDone);
    engine.RemoveSystem(&physicsDone);
  }
  state.counters["obstacleUsMean"] = Mean(obstacleUs);
  state.counters["obstacleUsP99"] = P99(obstacleUs);
  state.counters["stepUsMean"] = Mean(stepUs);
  // Every timed obstacle ran every step (the free boards count theirs too).
  state.counters["timedSteps"] = movers ? static_cast<double>(advanced) / movers : 0;
}
BENCHMARK(BM_MovingObstacles60s)->Unit(benchmark::kMillisecond)->Iterations(1);

// Marks where the frame's update and late-update callbacks begin: made before the level, it is
// first in both lists.
class FrameMarks : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "FrameMarks";
  static inline Clock::time_point updateAt;
  static inline Clock::time_point lateAt;
  void Update() override { updateAt = Clock::now(); }
  void LateUpdate() override { lateAt = Clock::now(); }
};

// Reads the clock after the tweens advanced (the updates and the spawn tweens are done) and when
// rendering starts (the late updates are done).
class FrameClock : public engine::EngineSystem {
 public:
  void OnAnimate(float, float) override { animatedAt = Clock::now(); }
  void OnRender() override { renderAt = Clock::now(); }
  Clock::time_point animatedAt;
  Clock::time_point renderAt;
};

void BM_Spawners120s(benchmark::State& state) {
  Content();
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  constexpr int STEPS = 120 * 60;
  std::vector<double> spawnerUs;
  std::vector<double> stepUs;
  size_t pooled = 0;
  size_t pooledHalfway = 0;
  uint64_t spawned = 0;
  for (auto _ : state) {
    engine::Engine engine;
    DrawNothing(engine);
    StepClock callbacksDone(static_cast<int>(engine::SystemOrder::Physics) - 1);
    StepClock physicsDone(static_cast<int>(engine::SystemOrder::Physics) + 1);
    engine.AddSystem(&callbacksDone);
    engine.AddSystem(&physicsDone);
    FrameClock frameClock;
    engine.AddSystem(&frameClock);
    engine::GameObject::Create("StepStart")->AddComponent<StepStart>();
    engine::GameObject::Create("FrameMarks")->AddComponent<FrameMarks>();
    game::Level* level = PlayGeneratedLevel(state, engine, SPAWNERS);
    if (!level) return;
    const uint64_t before = game::SpawnedObjects::Count();
    spawnerUs.clear();
    stepUs.clear();
    auto poolSizes = [level] {
      size_t made = 0;
      engine::GameObject* root = level->GetGameObject();
      for (const auto* spawner : root->GetComponentsInChildren<game::ObjectSpawner>(true)) {
        made += spawner->spawnedObjectsPool ? spawner->spawnedObjectsPool->Objects().size() : 0;
      }
      for (const auto* spawner : root->GetComponentsInChildren<game::ProjectileSpawner>(true)) {
        made += spawner->projectilesPool ? spawner->projectilesPool->Objects().size() : 0;
      }
      return made;
    };
    for (int step = 0; step < STEPS; ++step) {
      if (step == STEPS / 2) pooledHalfway = poolSizes();
      engine.RunFrame();
      spawnerUs.push_back(Micros(StepStart::at, callbacksDone.at) +
                          Micros(FrameMarks::updateAt, frameClock.animatedAt) +
                          Micros(FrameMarks::lateAt, frameClock.renderAt));
      stepUs.push_back(Micros(StepStart::at, physicsDone.at));
    }
    spawned = game::SpawnedObjects::Count() - before;
    pooled = poolSizes();
    engine.RemoveSystem(&callbacksDone);
    engine.RemoveSystem(&physicsDone);
    engine.RemoveSystem(&frameClock);
  }
  state.counters["spawnerUsMean"] = Mean(spawnerUs);
  state.counters["spawnerUsP99"] = P99(spawnerUs);
  state.counters["stepUsMean"] = Mean(stepUs);
  state.counters["spawned"] = static_cast<double>(spawned);
  state.counters["pooled"] = static_cast<double>(pooled);
  state.counters["pooledAt60s"] = static_cast<double>(pooledHalfway);
}
BENCHMARK(BM_Spawners120s)->Unit(benchmark::kMillisecond)->Iterations(1);

// The shipped worlds beside the bench content, the hub with its game camera (the camera operator
// stays off: the bench places the camera), the first world applied.
engine::Camera* PortalStage() {
  Content();
  const fs::path worlds = engine::Resources::Root() / "Environments";
  if (!fs::exists(worlds)) {
    fs::copy(fs::path(VANTU_CONTENT_DIR) / "Environments", worlds, fs::copy_options::recursive);
  }
  engine::Resources::RegisterComponent<engine::Skybox>();
  auto* hub = engine::GameObject::Create("Game")->AddComponent<game::Gameplay>();
  hub->standAlone = false;
  engine::GameObject* rig = engine::GameObject::Create("Game camera");
  auto* camera = rig->AddComponent<engine::Camera>();
  camera->farClipPlane = 400;
  auto* cameraOperator = rig->AddComponent<game::CameraOperator>();
  cameraOperator->SetEnabled(false);
  cameraOperator->theCamera = camera;
  hub->cameraOperator = cameraOperator;
  game::EnvironmentSetter::instance()->SetUpEnvironment(1);
  return camera;
}

game::EnvironmentPortal* PlacePortal(float z, int from, int to) {
  game::EnvironmentPortal* portal = game::ResourceHandler::GetEnvironmentPortal();
  if (!portal) return nullptr;
  portal->GetTransform()->SetParent(nullptr, true);
  portal->GetTransform()->SetPositionAndRotation({0, 0, z}, engine::Quaternion(1, 0, 0, 0));
  portal->Activate(from, to);
  return portal;
}

void BM_TwoPortalsInViewFrame(benchmark::State& state) {
  // The program's one window.
  static engine::Window* window = engine::Window::OpenOffscreen(1280, 720);
  if (!window) {
    state.SkipWithError("no GL context");
    return;
  }
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::Engine engine;
  engine.GetOrAddSystem<engine::RenderSystem>().SetWindow(window);
  engine::RenderSettings::Reset();
  engine::Camera* camera = PortalStage();
  camera->GetTransform()->SetPositionAndRotation({0, 4, -6}, engine::Quat::Euler({8, 0, 0}));

  // A course of blocks running through both portals, a world's worth of things on either side.
  auto block = engine::Resources::LoadMaterial("Prefabs/_Level/Materials/Rail");
  auto mesh = engine::Resources::LoadMesh("Meshes/Cube");
  auto addBlock = [&](const engine::Vector3& at, const engine::Vector3& size) {
    engine::GameObject* go = engine::GameObject::Create("Block");
    go->GetTransform()->SetPosition(at);
    go->GetTransform()->SetLocalScale(size);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(block);
  };
  addBlock({0, -0.5f, 60}, {12, 1, 160});
  for (int i = 0; i < 40; ++i) {
    const float side = i % 2 == 0 ? -4.0f : 4.0f;
    addBlock({side, 0.5f, 4.0f * static_cast<float>(i)}, {1, 1 + 0.1f * (i % 5), 1});
  }
  // Without the portals: what the same frame costs the game camera alone.
  const bool withPortals = state.range(0) != 0;
  game::EnvironmentPortal* near = withPortals ? PlacePortal(20, 1, 2) : nullptr;
  game::EnvironmentPortal* far = withPortals ? PlacePortal(60, 2, 3) : nullptr;
  if (withPortals && (!near || !far)) {
    state.SkipWithError("no portal template");
    return;
  }
  // Warm up: set-up, shaders, uploads.
  for (int i = 0; i < 30; ++i) engine.RunFrame();
  glFinish();
  if (withPortals && (!near->initialized || !far->initialized)) {
    state.SkipWithError("the portals never set up");
    return;
  }
  std::vector<double> frames;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    engine.RunFrame();
    glFinish();
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = P99(frames);
  state.counters["drawCalls"] = engine.GetOrAddSystem<engine::RenderSystem>().GetStats().drawCalls;
  game::ResourceHandler::ReleaseAllEnvironmentPortalObjects();
  engine::RenderSettings::Reset();
}
BENCHMARK(BM_TwoPortalsInViewFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(300);

// One late-frame step of a set-up portal: the camera sweeps 10 m either side of it in 5 cm
// steps, so the step mostly reads the sides and now and then switches the world.
void BM_PortalCrossingLogic(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::Engine engine;
  DrawNothing(engine);
  engine::Camera* camera = PortalStage();
  game::EnvironmentPortal* portal = PlacePortal(0, 1, 2);
  if (!portal) {
    state.SkipWithError("no portal template");
    return;
  }
  engine.RunFrame();
  engine.RunFrame();
  engine::Transform* view = camera->GetTransform();
  float z = -10;
  float step = 0.05f;
  int switches = 0;
  int world = game::EnvironmentSetter::instance()->environmentID;
  for (auto _ : state) {
    z += step;
    if (z > 10 || z < -10) step = -step;
    view->SetPosition({0, 3, z});
    portal->LateUpdate();
    const int now = game::EnvironmentSetter::instance()->environmentID;
    if (now != world) ++switches;
    world = now;
  }
  state.counters["switches"] = switches;
  game::ResourceHandler::ReleaseAllEnvironmentPortalObjects();
  engine::RenderSettings::Reset();
}
BENCHMARK(BM_PortalCrossingLogic)->Unit(benchmark::kNanosecond);

// The campaign fixtures beside the bench content, copied once.
void CampaignContent() {
  static const bool copied = [] {
    const fs::path fixtures = fs::path(VANTU_SOURCE_DIR) / "tests/fixtures/LevelPrefabs";
    Content();
    const auto merge = fs::copy_options::recursive | fs::copy_options::skip_existing;
    // The gates' sounds and the bonus portal's picture beside the levels.
    for (const char* part : {"Sounds", "Materials", "Environments"}) {
      fs::copy(fs::path(VANTU_CONTENT_DIR) / part, engine::Resources::Root() / part, merge);
    }
    fs::copy(fixtures, engine::Resources::Root() / "LevelPrefabs", merge);
    engine::UiCoreComponents::Register();
    engine::Resources::RegisterComponent<engine::Skybox>();
    engine::Resources::ClearCache();
    return true;
  }();
  (void)copied;
}

void BM_AdvanceThroughTwentyLevels(benchmark::State& state) {
  CampaignContent();
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::Engine engine;
  DrawNothing(engine);
  using Clock = std::chrono::steady_clock;
  constexpr int LEVELS = 20;
  double worst = 0;
  double worstFirst = 0;
  double total = 0;
  int frames = 0;
  int loaded = 0;
  for (auto _ : state) {
    game::LevelManager* manager = game::ResourceHandler::LoadLevelManager();
    manager->Init(nullptr, nullptr);
    manager->SetCurrentLevelID(1);
    for (int i = 0; i <= LEVELS; ++i) {
      auto started = Clock::now();
      bool done = false;
      if (i > 0) manager->AdvanceCurrentLevel();
      manager->LoadLevels([&done] { done = true; });
      for (int f = 0; f < 30 && !done; ++f) {
        engine.RunFrame();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        // The first load lays out the whole window at start-up; the advances are what play sees.
        if (i == 0) {
          worstFirst = std::max(worstFirst, ms);
        } else {
          worst = std::max(worst, ms);
          total += ms;
          ++frames;
        }
        started = Clock::now();
      }
      if (!done) {
        state.SkipWithError("a load of the chain never called back");
        return;
      }
      loaded += manager->LoadedLevelsCount() > 0 ? 1 : 0;
    }
    state.PauseTiming();
    state.counters["lastLevel"] = manager->currentLevelID;
    manager->UnloadAllLevels();
    engine::Destroy(manager->GetGameObject());
    engine.RunFrame();
    state.ResumeTiming();
  }
  state.counters["worstFrameMs"] = worst;
  state.counters["meanFrameMs"] = frames ? total / frames : 0;
  state.counters["firstLoadWorstFrameMs"] = worstFirst;
  state.counters["loads"] = static_cast<double>(loaded) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AdvanceThroughTwentyLevels)->Unit(benchmark::kMillisecond)->Iterations(3);

// The generated levels 51 to 150 in turn, each choice from the pool details already loaded.
void BM_SectionChoicePerLevel(benchmark::State& state) {
  CampaignContent();
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  int level = 51;
  size_t sections = 0;
  for (auto _ : state) {
    const auto chosen = game::LevelSectionsProgression::GetLevelSections(level, false);
    sections += chosen.size();
    benchmark::DoNotOptimize(chosen.data());
    level = level == 150 ? 51 : level + 1;
  }
  if (sections == 0) state.SkipWithError("the fixtures' \"Tiled\" pool gave no sections");
  state.counters["sectionsPerLevel"] =
      static_cast<double>(sections) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SectionChoicePerLevel)->Unit(benchmark::kMicrosecond);

// The campaign as the build bakes it (the build's content folder over the committed content):
// the 80 objects the chain loads, and the "Tiled" pool's sections beside them.
using game::testing::ObjectName;

std::vector<ObjectName> CampaignObjects(bool withSections) {
  return game::testing::CampaignObjects(game::testing::LAST_LEVEL, withSections);
}

void BakedCampaign() {
  static const bool chosen = [] {
    Content();
    engine::UiCoreComponents::Register();
    engine::Resources::RegisterComponent<engine::Skybox>();
    return true;
  }();
  (void)chosen;
  engine::Resources::SetRoots({engine::Resources::BuildRoot(), VANTU_CONTENT_DIR});
  engine::Resources::ClearCache();
}

// The bytes of an object's baked folder: its template and its meshes; 0 when it is not baked.
uint64_t BakedBytes(const ObjectName& object) {
  const fs::path folder =
      engine::Resources::BuildRoot() /
      fs::path(game::ResourceHandler::GetLevelResourcePath(object.name, object.pool)).parent_path();
  uint64_t bytes = 0;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return bytes;
}

// One object from nothing cached: its template and meshes read, instantiated, placed and
// initialised until OnLoaded. The init routine's one-frame yields run as bare frames of an
// otherwise empty world. Goal: under 100 ms for the largest object; "kB" is its baked size
// (goal 1 MB).
void BM_CampaignColdLoad(benchmark::State& state, const ObjectName& object) {
  BakedCampaign();
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::Engine engine;
  DrawNothing(engine);
  for (auto _ : state) {
    engine::Resources::ClearCache();
    const auto started = Clock::now();
    game::Level* level = game::ResourceHandler::LoadLevel(object.name, object.pool);
    if (!level) {
      state.SkipWithError((object.name + " is not baked").c_str());
      return;
    }
    level->DestroyDummyPlatforms();
    level->PrepareActiveCollectableGroup(game::CollectableGroups::Group0,
                                         game::CollectableTypes::coin);
    level->PrepareActiveCollectableKey(0, level->id);
    level->Init({0, 0, 0}, engine::Quaternion(1, 0, 0, 0), true);
    for (int frame = 0; frame < 10 && !level->initialized; ++frame) engine.RunFrame();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - started).count());
    if (!level->initialized) {
      state.SkipWithError((object.name + " never loaded").c_str());
      return;
    }
    level->Destroy();
    engine.RunFrame();
  }
  state.counters["kB"] = static_cast<double>(BakedBytes(object)) / 1024.0;
}

const bool campaignColdLoads = [] {
  for (const ObjectName& object : CampaignObjects(false)) {
    benchmark::RegisterBenchmark(("BM_CampaignColdLoad/" + object.name).c_str(),
                                 BM_CampaignColdLoad, object)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
  }
  return true;
}();

// The baked sizes: each campaign object and pool section (goal at most 1 MB each, counter
// "largestKB") and all of them together (goal 40 MB, "totalMB"); "missing" counts objects the
// build has not baked.
void BM_CampaignBakedSize(benchmark::State& state) {
  BakedCampaign();
  const std::vector<ObjectName> objects = CampaignObjects(true);
  uint64_t total = 0;
  uint64_t largest = 0;
  std::string largestName;
  int missing = 0;
  for (auto _ : state) {
    total = 0;
    largest = 0;
    missing = 0;
    for (const ObjectName& object : objects) {
      const uint64_t bytes = BakedBytes(object);
      missing += bytes == 0 ? 1 : 0;
      total += bytes;
      if (bytes > largest) {
        largest = bytes;
        largestName = object.Label();
      }
    }
  }
  state.SetLabel("largest " + largestName);
  state.counters["objects"] = static_cast<double>(objects.size());
  state.counters["missing"] = missing;
  state.counters["largestKB"] = static_cast<double>(largest) / 1024.0;
  state.counters["totalMB"] = static_cast<double>(total) / (1024.0 * 1024.0);
}
BENCHMARK(BM_CampaignBakedSize)->Unit(benchmark::kMillisecond)->Iterations(1);

// A Portal Run course's nine sections from nothing cached: two from each of the first four pools
// and one from the last, the largest of each pool (the slowest draw), read, instantiated, placed
// end to end and initialised until each is loaded. Goal: under 300 ms for all nine.
void BM_PortalRunNineSectionsColdLoad(benchmark::State& state) {
  BakedCampaign();
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  std::vector<std::string> course;
  for (const game::testing::ModeFamily& family : game::testing::ModeFamilies()) {
    if (!family.prefix.starts_with("dif")) continue;
    std::vector<std::string> names = game::testing::ModeNames(family);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
      return BakedBytes({a, ""}) > BakedBytes({b, ""});
    });
    const size_t take = family.prefix == "dif05" ? 1 : 2;
    for (size_t i = 0; i < take && i < names.size(); ++i) course.push_back(names[i]);
  }
  engine::Engine engine;
  DrawNothing(engine);
  for (auto _ : state) {
    engine::Resources::ClearCache();
    std::vector<game::Level*> levels;
    const auto started = Clock::now();
    game::OrientedPoint joint = game::OrientedPoint::zero();
    for (const std::string& name : course) {
      game::Level* level = game::ResourceHandler::LoadLevel(name, "");
      if (!level) {
        state.SkipWithError((name + " is not baked").c_str());
        return;
      }
      level->DestroyDummyPlatforms();
      level->Init(joint.position, joint.rotation, true);
      joint = level->GetPointFinish(engine::Space::World);
      levels.push_back(level);
    }
    for (int frame = 0; frame < 10; ++frame) {
      if (std::all_of(levels.begin(), levels.end(),
                      [](const game::Level* level) { return level->initialized; }))
        break;
      engine.RunFrame();
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - started).count());
    for (game::Level* level : levels) {
      if (!level->initialized) {
        state.SkipWithError("a section never loaded");
        return;
      }
      level->Destroy();
    }
    engine.RunFrame();
  }
  state.counters["sections"] = static_cast<double>(course.size());
}
BENCHMARK(BM_PortalRunNineSectionsColdLoad)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The baked size of the side modes' courses together (goal under 30 MB, "totalMB"), the largest
// one ("largestKB") and how many the build has not baked ("missing").
void BM_ModesBakedSize(benchmark::State& state) {
  BakedCampaign();
  const std::vector<std::string> names = game::testing::AllModeNames();
  uint64_t total = 0;
  uint64_t largest = 0;
  std::string largestName;
  int missing = 0;
  for (auto _ : state) {
    total = 0;
    largest = 0;
    missing = 0;
    for (const std::string& name : names) {
      const uint64_t bytes = BakedBytes({name, ""});
      missing += bytes == 0 ? 1 : 0;
      total += bytes;
      if (bytes > largest) {
        largest = bytes;
        largestName = name;
      }
    }
  }
  state.SetLabel("largest " + largestName);
  state.counters["objects"] = static_cast<double>(names.size());
  state.counters["missing"] = missing;
  state.counters["largestKB"] = static_cast<double>(largest) / 1024.0;
  state.counters["totalMB"] = static_cast<double>(total) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ModesBakedSize)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
