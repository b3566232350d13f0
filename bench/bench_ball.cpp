// The player's ball on the program's demo course for 60 s of simulated time, headless: the
// whole frame loop (input replay, ball step, physics, fall watcher, game camera) without
// drawing, driven by the program's own headless drive. Reports simulated seconds per wall-clock
// second, how far the ball got and how often it fell (none on this drive).
//
// The game camera's placement per frame for every mode with a pose provider (goal: under 2 us
// and no allocation each; allocations are counted), and the nearest-point query on a 2 km path
// sampled every 0.5 m.
//
// The ball views: 56 views (one per skin) made, parked and handed out again; a hand-out of a
// parked view before its parts load (goal: under 50 us); the in-game controller's physics step
// and late update per view per frame (goal: under 5 us); and making every skin's three parts
// from nothing, as the first load of each does.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "app/demo/DemoCourse.h"
#include "app/demo/DemoDrive.h"
#include "app/demo/DemoRun.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/camera/CameraModes.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/camera/GoalBall.h"
#include "src/ball/camera/HardSectionFinishCameraPoseProvider.h"
#include "src/ball/views/SkinArt.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereGameController.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/foundation/Layers.h"
#include "src/foundation/PointsPath.h"

// Every allocation of the program, so a benchmark can say how many its loop made. The replaced
// operators pair malloc with free, which the compiler cannot see through inline calls.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int FRAMES = 60 * 60;

void BM_BallOnDemoCourse(benchmark::State& state) {
  double simulated = 0;
  double wall = 0;
  float travelled = 0;
  int falls = 0;
  for (auto _ : state) {
    engine::Engine engine;
    engine::Screen::SetSize(1280, 720);
    auto& input = engine.GetOrAddSystem<engine::InputSystem>();
    engine.GetOrAddSystem<engine::PhysicsSystem>();
    game::Layers::RegisterNames();
    game::BallTemplates::Register();
    engine::RenderSettings::Reset();
    vantu::DemoCourse::Build(engine.GetLiveScene());
    if (game::Gameplay* hub = game::Gameplay::Instance()) hub->Init();
    input.PlayScript(vantu::DemoDrive());
    engine::GameObject* ball = engine::GameObject::Find(vantu::DemoCourse::BALL_NAME);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < FRAMES; ++i) engine.RunFrame();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated += engine.GetTime().time;
    if (ball) travelled = ball->GetTransform()->GetPosition().z;
    if (auto* run = engine::GameObject::FindObjectOfType<vantu::DemoRun>()) falls = run->falls;
  }
  state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
  state.counters["simulated_over_wall"] = simulated / wall;
  state.counters["ball_z_m"] = travelled;
  state.counters["falls"] = falls;
}

// A camera rig set up as the hub does, in one mode, over a ball record that rolls down a gentle
// slope and turns, so every frame has new numbers to chase.
void BM_CameraPose(benchmark::State& state, game::CameraOperator::Mode mode) {
  engine::Engine engine;
  auto* ball = engine::GameObject::Create("Ball")->AddComponent<game::VantuTarget>();
  engine::GameObject* rig = engine::GameObject::Create("CameraRig");
  engine::GameObject* view = engine::GameObject::Create("GameCamera");
  view->GetTransform()->SetParent(rig->GetTransform(), false);
  auto* camera = rig->AddComponent<game::CameraOperator>();
  camera->theCamera = view->AddComponent<engine::Camera>();
  camera->vantuTarget = ball;
  camera->Init();
  camera->SetVantuTarget(ball);
  camera->SetActive(true);
  engine::GameObject* goal = engine::GameObject::Create("THEBALL");
  goal->GetTransform()->SetPosition({0, 0.5f, -10});
  const bool pvp =
      mode == game::CameraOperator::Mode::pvpStart || mode == game::CameraOperator::Mode::pvpGoal;
  if (pvp) game::GoalBall::Set(goal->GetTransform());
  camera->ChangeMode(mode);
  if (auto* flight = camera->hardSectionFinishCameraPoseProvider.Get();
      mode == game::CameraOperator::Mode::hardSectionFinish) {
    flight->panoramaPoint = game::OrientedPoint({0, 18, 13}, engine::Quat::Euler(30, 180, 0));
    flight->StartAni();  // the flying path, the costlier one
    flight->SetTransition(0.5f);
  }
  engine.RunFrame();

  float t = 0;
  const long long before = allocations.load();
  for (auto _ : state) {
    t += 1.0f / 60;
    const float turn = 0.3f * t;
    ball->heading = engine::Vector3(std::sin(turn), -0.1f, std::cos(turn));
    ball->velocity = ball->heading * 12.0f;
    ball->velocityMagnitude = 12;
    ball->velocityHorizontalSqrMagnitude = 143;
    ball->position += ball->velocity * (1.0f / 60);
    ball->snapLocation.position = ball->position + engine::Vector3(0, 0, 20);
    camera->LateUpdate();
    benchmark::DoNotOptimize(rig->GetTransform()->GetPosition());
  }
  const long long made = allocations.load() - before;
  state.counters["allocs_per_frame"] =
      static_cast<double>(made) / static_cast<double>(state.iterations());
  game::GoalBall::Set(nullptr);
}

// 2 km of path, a point every 0.5 m, asked from bodies beside it all along its length.
void BM_PointsPathNearest(benchmark::State& state) {
  game::PointsPath path;
  constexpr int POINTS = 4001;
  for (int i = 0; i < POINTS; ++i) {
    const float s = 0.5f * static_cast<float>(i);
    path.points.emplace_back(20 * std::sin(s / 150), 0.01f * s, s);
  }
  path.pointsStep = 0.5f;
  path.length = 2000;
  uint32_t n = 0;
  int found = 0;
  const long long before = allocations.load();
  for (auto _ : state) {
    n = n * 1664525u + 1013904223u;
    const float along = static_cast<float>(n % 2000000u) / 1000.0f;
    const engine::Vector3 body(20 * std::sin(along / 150) + 3, 0.01f * along + 1, along);
    const int index = path.GetClosestPointIndex(body);
    found += index >= 0 ? 1 : 0;
    benchmark::DoNotOptimize(index);
  }
  state.counters["allocs_per_query"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
  state.counters["found_share"] =
      static_cast<double>(found) / static_cast<double>(state.iterations());
}

constexpr int SKINS = 56;

game::VantuSphereModels Skin(int i) { return static_cast<game::VantuSphereModels>(i % SKINS + 1); }

double Microseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - since)
      .count();
}

// A fresh pool makes a view of every skin, takes them all back and hands them out again; the
// parts are never given time to load.
void BM_ViewsMadeParkedAndHandedOut(benchmark::State& state) {
  game::Layers::RegisterNames();
  game::BallTemplates::Register();
  double made = 0;
  double parked = 0;
  double handed = 0;
  for (auto _ : state) {
    engine::Engine engine;
    game::SphereManager pool;
    pool.Init();
    std::vector<game::VisualSphereView*> views;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < SKINS; ++i) views.push_back(pool.GetSphereView(Skin(i)));
    made += Microseconds(start);
    start = std::chrono::steady_clock::now();
    for (game::VisualSphereView* view : views) pool.ReleaseSphereView(view);
    parked += Microseconds(start);
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < SKINS; ++i) benchmark::DoNotOptimize(pool.GetSphereView(Skin(i)));
    handed += Microseconds(start);
  }
  const double per = static_cast<double>(state.iterations()) * SKINS;
  state.counters["made_us_per_view"] = made / per;
  state.counters["parked_us_per_view"] = parked / per;
  state.counters["handed_out_us_per_view"] = handed / per;
}

// One hand-out of a parked view (its part loads started, not landed), the release between two
// hand-outs not counted.
void BM_HandOutParkedView(benchmark::State& state) {
  game::Layers::RegisterNames();
  game::BallTemplates::Register();
  engine::Engine engine;
  game::SphereManager pool;
  std::vector<game::VantuSphereModels> models;
  for (int i = 0; i < SKINS; ++i) models.push_back(Skin(i));
  pool.Init(&models);
  int i = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game::VisualSphereView* view = pool.GetSphereView(Skin(i++));
    state.SetIterationTime(Microseconds(start) * 1e-6);
    pool.ReleaseSphereView(view);
  }
}

// 56 rolling balls, each with its view following through the in-game controller: per frame one
// physics step and one late update for every view.
void BM_GameControllerPerView(benchmark::State& state) {
  game::Layers::RegisterNames();
  game::BallTemplates::Register();
  engine::Engine engine;
  game::SphereManager pool;
  pool.Init();
  std::vector<game::VantuTarget*> records;
  std::vector<game::VisualSphereGameController*> controllers;
  for (int i = 0; i < SKINS; ++i) {
    game::VisualSphereView* view = pool.GetSphereView(Skin(i));
    auto* record = engine::GameObject::Create("Ball")->AddComponent<game::VantuTarget>();
    record->headingDirection = 1;
    record->groundNormal = engine::Vector3(0, 1, 0);
    game::VisualSphereGameController* controller = game::SphereManager::PrepareForGame(view);
    controller->SetVantuTarget(record);
    view->SetActive(true);
    records.push_back(record);
    controllers.push_back(controller);
  }
  engine.RunFrame();  // the parts land
  float t = 0;
  for (auto _ : state) {
    t += 1.0f / 60;
    for (size_t i = 0; i < records.size(); ++i) {
      game::VantuTarget* record = records[i];
      const float turn = 0.4f * t + static_cast<float>(i);
      record->heading = engine::Vector3(std::sin(turn), 0.05f, std::cos(turn));
      record->velocity = record->heading * 9.0f;
      record->relativeVelocityMagnitude = 9;
      record->angularVelocity = engine::Vector3(record->heading.z, 0, -record->heading.x) * 18.0f;
      record->position += record->velocity * (1.0f / 60);
      record->groundNormal = engine::Vec3::Normalize(engine::Vector3(0.1f * std::sin(t), 1, 0));
      controllers[i]->FixedUpdate();
      controllers[i]->LateUpdate();
    }
  }
  state.counters["per_view"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * SKINS,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every skin's three parts made from nothing, as the first load of each makes them.
void BM_SkinPartsMade(benchmark::State& state) {
  engine::Engine engine;
  game::Layers::RegisterNames();
  game::BallTemplates::Register();
  const std::vector<std::string>& folders = game::SkinArt::Folders();
  for (auto _ : state) {
    state.PauseTiming();
    engine::Resources::ClearCache();
    state.ResumeTiming();
    for (const std::string& folder : folders) {
      for (const char* part : {"Tire_5", "Body_5", "Core_5"}) {
        benchmark::DoNotOptimize(
            engine::Resources::LoadTemplate("Prefabs/_Spheres/" + folder + "/" + part));
      }
    }
  }
  state.counters["per_skin"] =
      benchmark::Counter(static_cast<double>(state.iterations() * folders.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_ViewsMadeParkedAndHandedOut)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandOutParkedView)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameControllerPerView)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkinPartsMade)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BallOnDemoCourse)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointsPathNearest)->Unit(benchmark::kNanosecond);

int main(int argc, char** argv) {
  // The set-up logs every mode change; only trouble is worth showing between the figures.
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  // One run per mode that has a pose provider of its own.
  for (int value = 0; value < game::CameraModes::COUNT; ++value) {
    const auto mode = static_cast<game::CameraOperator::Mode>(value);
    if (mode == game::CameraOperator::Mode::gameFinish) continue;
    const std::string name = "BM_CameraPose/" + std::string(game::CameraModes::Name(mode));
    benchmark::RegisterBenchmark(name.c_str(), BM_CameraPose, mode)->Unit(benchmark::kNanosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
