#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"

namespace {

// A steady stream of that many live particles: a frame's simulation, then the camera-facing
// quads built for one camera (what drawing costs on the CPU before upload).
void BM_ParticleFrame(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  engine::Engine engine;
  auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
  camera->GetTransform()->SetPositionAndRotation(engine::Vector3(0, 2, -10),
                                                 engine::Quat::Euler(10, 0, 0));
  auto* ps = engine::GameObject::Create("fx")->AddComponent<engine::ParticleSystem>();
  const auto count = static_cast<int>(state.range(0));
  ps->maxParticles = count;
  ps->startLifetime = 2;
  ps->rateOverTime = static_cast<float>(count) / 2;
  ps->sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0);
  ps->gravityModifier = 0.5f;
  for (int i = 0; i < 150; ++i) ps->Simulate(1.0f / 60);  // reach the steady state
  std::vector<engine::DrawItem> items;
  for (auto _ : state) {
    ps->Simulate(1.0f / 60);
    items.clear();
    ps->CollectDrawItems(*camera, items);
    benchmark::DoNotOptimize(items.data());
  }
  state.SetItemsProcessed(state.iterations() * ps->GetParticleCount());
}
BENCHMARK(BM_ParticleFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
