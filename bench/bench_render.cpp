// Frame time at 1280x720 on the off-screen driver (llvmpipe when no GPU): one benchmark
// iteration is one whole frame (input, physics, the game's updates, drawing, and the wait for the
// rasteriser). Reported as median and 99th percentile. Two scenes: the demo course, and a large
// scene of mostly plain objects with a few thousand renderers, seen by two cameras, where what
// the renderer does per object of the scene (not per renderer) shows.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/demo/DemoCourse.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/primitives/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/Gameplay.h"
#include "src/foundation/Layers.h"

namespace {

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

engine::Window* SharedWindow() {
  static std::unique_ptr<engine::Window> window = [] {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    engine::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.hidden = true;
    options.resizable = false;
    options.rememberInPrefs = false;
    options.paced = false;
    return engine::Window::Open(options);
  }();
  return window.get();
}

// Times state's frames and reports them; the engine has drawn a few frames already.
void TimeFrames(benchmark::State& state, engine::Engine& engine) {
  std::vector<double> frames;
  double cpuStart = ProcessCpuMs();
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    engine.RunFrame();
    glFinish();
    frames.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  // All threads (the rasteriser's too): the work a frame takes, which a busy machine stretches
  // less than the wall time.
  state.counters["cpu_ms_per_frame"] =
      (ProcessCpuMs() - cpuStart) / static_cast<double>(frames.size());
}

void BM_DemoCourseFrame(benchmark::State& state) {
  engine::Window* window = SharedWindow();
  if (!window) {
    state.SkipWithError("no GL context");
    return;
  }
  bool shadows = state.range(0) != 0;
  engine::Engine engine;
  auto& input = engine.GetOrAddSystem<engine::InputSystem>();
  engine.GetOrAddSystem<engine::PhysicsSystem>();
  engine.GetOrAddSystem<engine::RenderSystem>().SetWindow(window);
  engine::RenderSettings::Reset();
  // The course's gameplay object comes from the ball's templates, under the game's layers.
  game::Layers::RegisterNames();
  game::BallTemplates::Register();
  vantu::DemoCourse::Build(engine.GetLiveScene());
  game::Gameplay* gameplay = game::Gameplay::Instance();
  if (!gameplay || !engine::RenderSettings::sun) {
    state.SkipWithError("the demo course did not build (its gameplay object is missing)");
    engine::RenderSettings::Reset();
    return;
  }
  gameplay->Init();
  if (!shadows) engine::RenderSettings::sun->shadows = engine::LightShadows::None;
  if (auto drive =
          engine::InputScript::Parse(R"([{"frame": 0, "type": "keyDown", "key": "UpArrow"}])")) {
    input.PlayScript(*drive);
  }
  // Warm up: shaders, uploads, the first contacts.
  for (int i = 0; i < 30; ++i) engine.RunFrame();
  glFinish();
  TimeFrames(state, engine);
  engine::RenderSettings::Reset();
}
BENCHMARK(BM_DemoCourseFrame)->Arg(1)->Arg(0)->Iterations(600)->Unit(benchmark::kMillisecond);

// range(0) plain objects (transforms only, 100 to a root, every tenth with a child of its own)
// and range(1) small cubes on a grid, a tenth of them in front of the cameras; a main camera and
// one drawing into a texture. Few pixels and draw calls: the frame is what is spent per object.
void BM_LargeSceneFrame(benchmark::State& state) {
  engine::Window* window = SharedWindow();
  if (!window) {
    state.SkipWithError("no GL context");
    return;
  }
  const int plain = static_cast<int>(state.range(0));
  const int renderers = static_cast<int>(state.range(1));
  engine::Engine engine;
  engine.GetOrAddSystem<engine::RenderSystem>().SetWindow(window);
  engine::RenderSettings::Reset();

  engine::GameObject* sunObject = engine::GameObject::Create("Sun");
  sunObject->GetTransform()->SetEulerAngles(engine::Vector3(50, -30, 0));
  auto* sun = sunObject->AddComponent<engine::Light>();
  sun->shadows = engine::LightShadows::None;
  engine::RenderSettings::sun = sun;

  engine::GameObject* root = nullptr;
  for (int i = 0; i < plain; ++i) {
    if (i % 100 == 0) {
      root = engine::GameObject::Create("Group");
      continue;
    }
    engine::GameObject* go = engine::GameObject::Create("Plain");
    go->GetTransform()->SetParent(root->GetTransform(), false);
    if (i % 10 == 0) {
      engine::GameObject::Create("Leaf")->GetTransform()->SetParent(go->GetTransform(), false);
      ++i;
    }
  }

  auto mesh = engine::Primitives::GetSharedMesh(engine::PrimitiveType::Cube);
  auto material = engine::Primitives::GetDefaultMaterial();
  for (int i = 0; i < renderers; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Cube");
    // Every tenth row in front of the cameras, the others behind them.
    const int row = i / 50;
    const float z = row % 10 == 0 ? 10.0f + static_cast<float>(row) * 0.1f : -20.0f;
    go->GetTransform()->SetPosition(
        engine::Vector3(static_cast<float>(i % 50) - 25.0f, static_cast<float>(row % 10), z));
    go->GetTransform()->SetLocalScale(engine::Vector3(0.3f));
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  }

  engine::GameObject* mainObject = engine::GameObject::Create("Main Camera");
  mainObject->SetTag(std::string(engine::Camera::MAIN_CAMERA_TAG));
  mainObject->GetTransform()->SetPosition(engine::Vector3(0, 4, -5));
  auto* mainCamera = mainObject->AddComponent<engine::Camera>();
  mainCamera->clearFlags = engine::CameraClearFlags::SolidColor;
  auto target = std::make_shared<engine::RenderTexture>(256, 256);
  engine::GameObject* mapObject = engine::GameObject::Create("Map Camera");
  mapObject->GetTransform()->SetPosition(engine::Vector3(0, 4, -6));
  auto* mapCamera = mapObject->AddComponent<engine::Camera>();
  mapCamera->clearFlags = engine::CameraClearFlags::SolidColor;
  mapCamera->targetTexture = target;

  for (int i = 0; i < 10; ++i) engine.RunFrame();
  glFinish();
  TimeFrames(state, engine);
  state.counters["draw_calls"] = engine.GetOrAddSystem<engine::RenderSystem>().GetStats().drawCalls;
  engine::RenderSettings::Reset();
}
BENCHMARK(BM_LargeSceneFrame)
    ->Args({0, 3000})
    ->Args({100000, 3000})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
