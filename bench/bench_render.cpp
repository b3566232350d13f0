// Frame time of the demo course at 1280x720 on the off-screen driver (llvmpipe when no GPU):
// one benchmark iteration is one whole frame (input, physics, the game's updates, drawing, and
// the wait for the rasteriser). Reported as median and 99th percentile.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "app/demo/DemoCourse.h"
#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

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
  vantu::DemoCourse::Build(engine.GetLiveScene());
  if (!shadows) engine::RenderSettings::sun->shadows = engine::LightShadows::None;
  if (auto drive =
          engine::InputScript::Parse(R"([{"frame": 0, "type": "keyDown", "key": "UpArrow"}])")) {
    input.PlayScript(*drive);
  }
  // Warm up: shaders, uploads, the first contacts.
  for (int i = 0; i < 30; ++i) engine.RunFrame();
  glFinish();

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
  engine::RenderSettings::Reset();
}
BENCHMARK(BM_DemoCourseFrame)->Arg(1)->Arg(0)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
