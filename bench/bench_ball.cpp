// The player's ball on the program's demo course for 60 s of simulated time, headless: the
// whole frame loop (input replay, ball step, physics, fall watcher, follow view) without
// drawing, driven by the program's own headless drive. Reports simulated seconds per wall-clock
// second, how far the ball got and how often it fell (none on this drive).
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/demo/DemoCourse.h"
#include "app/demo/DemoDrive.h"
#include "app/demo/DemoRun.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSettings.h"
#include "src/foundation/Layers.h"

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
    engine::RenderSettings::Reset();
    vantu::DemoCourse::Build(engine.GetLiveScene());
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

}  // namespace

BENCHMARK(BM_BallOnDemoCourse)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
