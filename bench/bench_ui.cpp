// Interface cost of a screen of 1,000 elements at 1280x720: a scroll-list-like column of 100 rows,
// each a horizontal row of 9 sliced or filled images (1,000 rectangles with the rows' own).
// Every frame a tenth of the bars change their fill, so layouts, some meshes and all batches are
// redone. "LayoutAndBatch" is the CPU work alone; "Frame" adds drawing on the off-screen driver
// (llvmpipe when there is no GPU), waiting for the rasteriser.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectComponents.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Screen.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTextComponents.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/ball/body/VantuTarget.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/ui/CoinParticles.h"
#include "src/ui/CoinsDisplay.h"
#include "src/ui/UI.h"
#include "src/ui/UIAngledProgress.h"
#include "src/ui/UIItem.h"
#include "src/ui/UIShowHideTransition.h"
#include "src/ui/UiComponents.h"
// In-game HUD.
#include "engine/ui/SpriteAtlas.h"
#include "src/ui/InGameDisplayAirtime.h"
#include "src/ui/LevelProgressDisplayRaces.h"
#include "src/ui/OpponentIcon.h"
// Home, worlds and menu windows
#include "app/GameComponents.h"
#include "app/demo/DemoCourse.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderPass.h"
// Tournament finish leaderboard (climb).
#include "engine/core/DeterministicFrameClock.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UiSystem.h"
#include "src/economy/LeaderboardData.h"
#include "src/foundation/SharedData.h"
#include "src/ui/ScreenFinishRacesLeaderboard.h"
#include "src/ui/UIScreenPreviews.h"

namespace {

using namespace engine;

// Cases that time the interface's own work draw no frame, whatever GL context an earlier case in
// the process left current (the drawn cases open one, and a frame would then draw).
void DrawNothing(Engine& engine) {
  engine.GetOrAddSystem<RenderSystem>().SetDrawMode(DrawMode::None);
}

std::shared_ptr<Sprite> PanelSprite() {
  auto texture = std::make_shared<Texture2D>(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      bool edge = x < 6 || y < 6 || x >= 26 || y >= 26;
      texture->SetPixel(x, y, edge ? Color32(180, 180, 180, 255) : Color32(255, 255, 255, 255));
    }
  }
  texture->Apply();
  auto sprite = Sprite::Whole(texture, "panel");
  sprite->border = Vector4(6, 6, 6, 6);
  return sprite;
}

RectTransform* Rect(const char* name, Transform* parent, Vector2 size) {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetParent(parent, false);
  auto* rect = go->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

struct Screen1000 {
  Canvas* canvas = nullptr;
  std::vector<Image*> bars;
};

Screen1000 BuildScreen() {
  Screen1000 screen;
  screen.canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  screen.canvas->GetGameObject()->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
  RectTransform* list = Rect("List", screen.canvas->GetTransform(), {1000, 1900});
  auto* column = list->GetGameObject()->AddComponent<VerticalLayoutGroup>();
  column->childControlHeight = true;
  column->childControlWidth = true;
  column->spacing = 1;
  auto sprite = PanelSprite();
  for (int row = 0; row < 100; ++row) {
    RectTransform* line = Rect("Row", list->GetTransform(), {1000, 18});
    auto* group = line->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 4;
    group->childControlWidth = true;
    group->childControlHeight = true;
    for (int i = 0; i < 9; ++i) {
      auto* image =
          Rect("Cell", line->GetTransform(), {100, 18})->GetGameObject()->AddComponent<Image>();
      image->SetSprite(sprite);
      if (i % 3 == 0) {
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(Image::FillMethod::Horizontal);
        screen.bars.push_back(image);
      } else {
        image->SetType(Image::Type::Sliced);
      }
      image->SetColor(Color(0.2f + 0.08f * static_cast<float>(i), 0.6f, 0.9f, 1));
    }
  }
  return screen;
}

void ChangeSomeBars(Screen1000& screen, int frame) {
  for (size_t i = static_cast<size_t>(frame % 10); i < screen.bars.size(); i += 10) {
    screen.bars[i]->SetFillAmount(static_cast<float>((frame * 7 + static_cast<int>(i)) % 100) /
                                  100.0f);
  }
}

void BM_UiLayoutAndBatch(benchmark::State& state) {
  Screen::SetSize(1280, 720);
  Engine engine;
  DrawNothing(engine);
  Screen1000 screen = BuildScreen();
  UiBatchList batches;
  Canvas::ForceUpdateCanvases();
  int frame = 0;
  for (auto _ : state) {
    ChangeSomeBars(screen, frame++);
    Canvas::ForceUpdateCanvases();
    CanvasBatcher::Build(*screen.canvas, batches);
    benchmark::DoNotOptimize(batches.vertices.data());
  }
  state.counters["vertices"] = static_cast<double>(batches.vertices.size());
  state.counters["batches"] = static_cast<double>(batches.batches.size());
}
BENCHMARK(BM_UiLayoutAndBatch)->Unit(benchmark::kMillisecond);

Window* SharedWindow() {
  static std::unique_ptr<Window> window = [] {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.hidden = true;
    options.resizable = false;
    options.rememberInPrefs = false;
    options.paced = false;
    return Window::Open(options);
  }();
  return window.get();
}

void BM_UiFrame(benchmark::State& state) {
  Window* window = SharedWindow();
  if (!window) {
    state.SkipWithError("no GL context");
    return;
  }
  Engine engine;
  engine.GetOrAddSystem<RenderSystem>().SetWindow(window);
  Screen1000 screen = BuildScreen();
  for (int i = 0; i < 10; ++i) engine.RunFrame();
  glFinish();
  int frame = 0;
  for (auto _ : state) {
    ChangeSomeBars(screen, frame++);
    engine.RunFrame();
    glFinish();
  }
  state.counters["drawCalls"] =
      static_cast<double>(engine.GetOrAddSystem<RenderSystem>().GetStats().drawCalls);
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMillisecond);

// The game's interface over the toolkit, at the 1080x1920 reference: 200 elements always
// mid-transition (the five show/hide variants, each turned round as it arrives), 100 angled bars
// changing fill every frame and 50 coin displays counting up (one starts a count every frame or
// so). Each frame is split where the toolkit takes over: "updateMs" is the game's interface work
// (the frame up to rendering: routines, tweens, transition values, display steps, bars noticing
// their fill), "layoutBatchMs" the toolkit's layout and batching (and drawing, for the Frame case);
// the "Cpu" counters are the same split in this thread's processor time.
// Goals: update under 0.5 ms, layout and drawing within 2 ms.
namespace game_ui {

// This thread's processor time: on a shared machine it leaves out the time others took the core.
double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Marks the start of rendering: it runs first in the render hook, before the renderer and the
// interface system lay out and draw.
class RenderStartProbe final : public EngineSystem {
 public:
  SystemOrder FrameOrder() const override { return SystemOrder::Input; }
  void OnRender() override {
    renderStart = std::chrono::steady_clock::now();
    renderStartCpu = ThreadCpuMs();
  }
  std::chrono::steady_clock::time_point renderStart;
  double renderStartCpu = 0;
};

struct GameScreen {
  std::vector<game::UIItem*> elements;
  std::vector<game::UIShowHideTransition*> transitions;
  std::vector<game::UIAngledProgress*> bars;
  std::vector<game::CoinsDisplay*> displays;
};

game::UIShowHideTransition* AddTransition(GameObject* go, int kind) {
  switch (kind % 5) {
    case 0:
      return go->AddComponent<game::UISHTAlpha>();
    case 1:
      return go->AddComponent<game::UISHTScaleWithAlpha>();
    case 2:
      return go->AddComponent<game::UISHTScaleWithAlphaFromPoint>();
    case 3:
      return go->AddComponent<game::UISHTSlideHorizontalWithAlpha>();
    default:
      return go->AddComponent<game::UISHTSlideVerticalWithAlpha>();
  }
}

GameScreen BuildGameScreen() {
  GameScreen screen;
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  canvas->GetGameObject()->AddComponent<CanvasScaler>();
  Transform* root = canvas->GetTransform();
  auto sprite = PanelSprite();
  for (int i = 0; i < 200; ++i) {
    RectTransform* rect = Rect("Element", root, {90, 60});
    rect->SetAnchoredPosition({-480.0f + 96.0f * static_cast<float>(i % 10),
                               900.0f - 64.0f * static_cast<float>(i / 10)});
    GameObject* go = rect->GetGameObject();
    auto* image = go->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    game::UIShowHideTransition* transition = AddTransition(go, i);
    // Durations of 0.4 to 0.59 s keep the elements out of step, so they never all arrive at once.
    transition->showDuration = 0.4f + 0.01f * static_cast<float>(i % 20);
    transition->hideDuration = transition->showDuration;
    auto* item = go->AddComponent<game::UIItem>();
    item->Init();
    screen.elements.push_back(item);
    screen.transitions.push_back(transition);
  }
  for (int i = 0; i < 100; ++i) {
    RectTransform* rect = Rect("Bar", root, {200, 24});
    rect->SetAnchoredPosition({-420.0f + 210.0f * static_cast<float>(i % 5),
                               -400.0f - 28.0f * static_cast<float>(i / 5)});
    screen.bars.push_back(rect->GetGameObject()->AddComponent<game::UIAngledProgress>());
  }
  for (int i = 0; i < 50; ++i) {
    RectTransform* rect = Rect("Coins", root, {200, 50});
    rect->SetAnchoredPosition({-420.0f + 210.0f * static_cast<float>(i % 5),
                               -100.0f - 54.0f * static_cast<float>(i / 5)});
    RectTransform* text = Rect("Amount", rect->GetTransform(), {200, 50});
    auto* label = text->GetGameObject()->AddComponent<Label>();
    label->SetFontSize(36);
    GameObject* go = rect->GetGameObject();
    go->SetActive(false);
    auto* display = go->AddComponent<game::CoinsDisplay>();
    display->text = label;
    go->SetActive(true);
    display->SetValue(1000 * i);
    screen.displays.push_back(display);
  }
  return screen;
}

// Starts the first transitions and keeps every element moving: an element that arrived turns
// round. A display starts a count of 1,000 once a second, the fifty spread over the second.
void DriveGameScreen(GameScreen& screen, int frame) {
  for (size_t i = 0; i < screen.elements.size(); ++i) {
    const float value = screen.transitions[i]->transitionValue;
    if (frame == 0) {
      screen.elements[i]->Hide(true);
      screen.elements[i]->Show(false);
    } else if (value >= 1 && screen.elements[i]->isVisible) {
      screen.elements[i]->Hide(false);
    } else if (value <= 0 && !screen.elements[i]->isVisible) {
      screen.elements[i]->Show(false);
    }
  }
  for (size_t i = 0; i < screen.bars.size(); ++i) {
    screen.bars[i]->fillValue =
        static_cast<float>((frame * 3 + static_cast<int>(i) * 7) % 101) / 100.0f;
  }
  for (size_t i = 0; i < screen.displays.size(); ++i) {
    if ((frame + static_cast<int>(i) * 6 / 5) % 60 == 0) {
      game::CoinsDisplay* display = screen.displays[i];
      display->SetValueAnimated(display->currentValue + 1000, 0);
    }
  }
}

// Frames of the game screen, split at the probe; drawing waits for the rasteriser when there is
// a window.
void RunGameScreen(benchmark::State& state, Engine& engine, bool draw) {
  auto* probe = new RenderStartProbe();
  engine.AddSystem(probe);
  GameScreen screen = BuildGameScreen();
  int steps = 0;
  const EventToken counting = game::UIPublicEvents::OnUICoinsAdded().Add([&steps] { ++steps; });
  int frame = 0;
  for (; frame < 30; ++frame) {  // first frames: starts, rest positions, fonts
    DriveGameScreen(screen, frame);
    engine.RunFrame();
  }
  std::vector<double> update;
  std::vector<double> layout;
  std::vector<double> updateCpu;
  int64_t moving = 0;  // elements caught between shown and hidden, summed over the frames
  std::vector<double> layoutCpu;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double startCpu = ThreadCpuMs();
    DriveGameScreen(screen, frame++);
    engine.RunFrame();
    if (draw) glFinish();
    const auto end = std::chrono::steady_clock::now();
    updateCpu.push_back(probe->renderStartCpu - startCpu);
    layoutCpu.push_back(ThreadCpuMs() - probe->renderStartCpu);
    update.push_back(std::chrono::duration<double, std::milli>(probe->renderStart - start).count());
    layout.push_back(std::chrono::duration<double, std::milli>(end - probe->renderStart).count());
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    for (const game::UIShowHideTransition* t : screen.transitions) {
      moving += t->transitionValue > 0 && t->transitionValue < 1 ? 1 : 0;
    }
  }
  engine.RemoveSystem(probe);
  delete probe;
  game::UIPublicEvents::OnUICoinsAdded().Remove(counting);
  const auto mean = [](const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
  };
  const auto p99 = [](std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * 99 / 100)];
  };
  state.counters["updateMs"] = mean(update);
  state.counters["updateMsP99"] = p99(update);
  state.counters["layoutBatchMs"] = mean(layout);
  state.counters["layoutBatchMsP99"] = p99(layout);
  state.counters["updateCpuMs"] = mean(updateCpu);
  state.counters["layoutBatchCpuMs"] = mean(layoutCpu);
  state.counters["midTransition"] =
      static_cast<double>(moving) / static_cast<double>(std::max<size_t>(update.size(), 1));
  // Count-up steps a frame: 50 displays of 8 steps a second give about 6.7 at 60 frames a second.
  state.counters["countStepsPerFrame"] =
      static_cast<double>(steps) / static_cast<double>(std::max(frame, 1));
}

void BM_GameUiUpdateAndLayout(benchmark::State& state) {
  Screen::SetSize(1080, 1920);
  Engine engine;
  DrawNothing(engine);
  RunGameScreen(state, engine, false);
  Screen::Reset();
}
BENCHMARK(BM_GameUiUpdateAndLayout)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_GameUiFrame(benchmark::State& state) {
  Window* window = SharedWindow();
  if (!window) {
    state.SkipWithError("no GL context");
    return;
  }
  Engine engine;
  engine.GetOrAddSystem<RenderSystem>().SetWindow(window);
  RunGameScreen(state, engine, true);
}
BENCHMARK(BM_GameUiFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace game_ui

// The interface registry as start-up makes it: a copy of "Prefabs/UI" (read once, outside the
// timing; its first read is the "firstReadMs" counter), Init, and frames until the settling pass
// reports the interface loaded, then the copy destroyed. No drawing. Goal: under 100 ms of one
// core for the whole ("cpuMs" is this thread's processor time).
namespace registry {

void RegisterComponents() {
  engine::Resources::RegisterComponent<engine::MeshRenderer>();
  engine::Resources::RegisterComponent<engine::Camera>();
  engine::EffectComponents::Register();
  engine::UiTextComponents::Register();
  engine::UiCoreComponents::Register();
  engine::UiEventComponents::Register();
  game::UiComponents::Register();
}

void BM_InterfaceRegistryInstantiateAndSettle(benchmark::State& state) {
  Screen::SetSize(1080, 1920);
  Engine engine;
  DrawNothing(engine);
  RegisterComponents();
  const auto readStart = std::chrono::steady_clock::now();
  const GameObject* original = engine::Resources::LoadTemplate(game::UI::TEMPLATE_PATH);
  const double firstReadMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - readStart)
          .count();
  if (!original) {
    state.SkipWithError("Prefabs/UI did not load");
    return;
  }
  double cpu = 0;
  int frames = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = game_ui::ThreadCpuMs();
    GameObject* copy = Instantiate(original);
    game::UI* registry = copy->GetComponent<game::UI>();
    registry->Init();
    while (!game::UI::isLoaded && frames < 1000000) {
      engine.RunFrame();
      ++frames;
    }
    DestroyImmediate(copy);
    cpu += game_ui::ThreadCpuMs() - cpuStart;
    ++runs;
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["cpuMs"] = cpu / static_cast<double>(std::max<int64_t>(runs, 1));
  state.counters["framesToLoaded"] =
      static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(runs, 1));
  state.counters["firstReadMs"] = firstReadMs;
  game::UI::isLoaded = false;
  Screen::Reset();
}
BENCHMARK(BM_InterfaceRegistryInstantiateAndSettle)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace registry
// Four coin streams of 50 particles each, as a finish screen pays out coins, tickets and skip
// tickets at once: emission, each stream's steering of its live particles onto its counter and
// the systems' simulation, frame by frame on the CPU (no drawing). Goal: under 0.3 ms a frame.
namespace coin_streams {

constexpr int STREAMS = 4;
constexpr int PARTICLES = 50;

void BM_CoinStreamsFrame(benchmark::State& state) {
  Screen::SetSize(1080, 1920);
  Engine engine;
  DrawNothing(engine);
  Random::InitState(7);
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  Transform* canvas = root->GetTransform();
  std::vector<game::CoinParticles*> streams;
  for (int i = 0; i < STREAMS; ++i) {
    RectTransform* source = Rect("Source", canvas, {80, 80});
    source->SetAnchoredPosition({-300.0f + 200 * i, -600});
    RectTransform* target = Rect("Target", canvas, {80, 80});
    target->SetAnchoredPosition({-300.0f + 200 * i, 800});
    GameObject* object = GameObject::Create("Stream");
    object->GetTransform()->SetParent(canvas, false);
    object->AddComponent<RectTransform>();
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->playOnAwake = false;
    system->startLifetime = FloatRange(1.6f, 2.0f);
    system->startSpeed = FloatRange(300, 500);
    system->simulationSpace = ParticleSimulationSpace::World;
    system->useUnscaledTime = true;
    system->maxParticles = PARTICLES;
    auto* stream = object->AddComponent<game::CoinParticles>();
    stream->source = source;
    stream->target = target;
    streams.push_back(stream);
  }
  Canvas::ForceUpdateCanvases();
  int frames = 0;
  int alive = 0;
  for (auto _ : state) {
    // A new payout whenever the last one has landed, so every frame has streams in the air.
    for (game::CoinParticles* stream : streams) {
      if (!stream->GetGameObject()->IsActiveSelf()) stream->Show(PARTICLES);
    }
    engine.RunFrame();
    for (game::CoinParticles* stream : streams) alive += stream->particleSystem->GetParticleCount();
    ++frames;
  }
  state.counters["particlesAlive"] =
      static_cast<double>(alive) / static_cast<double>(std::max(frames, 1));
  Screen::Reset();
}
BENCHMARK(BM_CoinStreamsFrame)->Unit(benchmark::kMillisecond);

}  // namespace coin_streams

// Home, worlds and menu windows: a frame of the home screen as the menu shows it, over the demo
// course at 1280x720, with its blinking badge, pulsing level cell, shining buttons and running
// countdowns. Split at the interface's own steps: "layoutBatchMs" the layout and batching of the
// canvases, "interfaceDrawMs" the interface pass on the interface camera (the rasteriser waited
// for at both ends),
// "updateMs" the whole update phase (the course's physics and gameplay too, so an upper bound of
// the interface's share), "frameMs" everything; the "Cpu" counters are this thread's processor
// time for the same steps. Goal: interface update and draw under 2 ms.
namespace home_screen {

double Now() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The start of the render hook, where the canvases are laid out and batched first.
class LayoutProbe final : public EngineSystem {
 public:
  SystemOrder FrameOrder() const override { return SystemOrder::Input; }
  void OnRender() override {
    renderStart = Now();
    const double cpu = game_ui::ThreadCpuMs();
    renderStartCpu = cpu;
    if (ui) ui->PrepareFrame();
    layoutEnd = Now();
    layoutCpu = game_ui::ThreadCpuMs() - cpu;
  }
  UiSystem* ui = nullptr;
  double renderStart = 0, layoutEnd = 0, layoutCpu = 0, renderStartCpu = 0;
};

// One side of the interface pass on the interface camera: added just before it and just after
// it, the rasteriser waited for each time.
class DrawProbe final : public RenderPass {
 public:
  void AfterCamera(Camera& camera) override {
    if (&camera != interfaceCamera) return;
    glFinish();
    at = Now();
    cpu = game_ui::ThreadCpuMs();
  }
  const Camera* interfaceCamera = nullptr;
  double at = 0, cpu = 0;
};

// The interface registry instantiated, settled and showing its home screen preview; null (the
// benchmark skipped with the reason) when the registry or the preview is missing.
game::UI* ShowHomeScreen(Engine& engine, game::SharedData& shared, benchmark::State& state) {
  const GameObject* original = engine::Resources::LoadTemplate(game::UI::TEMPLATE_PATH);
  if (!original) {
    state.SkipWithError("Prefabs/UI did not load");
    return nullptr;
  }
  game::UI* registry = Instantiate(original)->GetComponent<game::UI>();
  registry->Init();
  for (int i = 0; i < 30 && !game::UI::isLoaded; ++i) engine.RunFrame();
  shared.UI = registry;
  if (!game::UIScreenPreviews::Show("Home", shared)) {
    state.SkipWithError("no home screen preview");
    return nullptr;
  }
  return registry;
}

void BM_HomeScreenOverDemoCourse(benchmark::State& state) {
  Window* window = SharedWindow();
  if (!window) {
    state.SkipWithError("no GL context");
    return;
  }
  Engine engine;
  engine.GetOrAddSystem<PhysicsSystem>();
  auto& render = engine.GetOrAddSystem<RenderSystem>();
  render.SetWindow(window);
  RenderSettings::Reset();
  registry::RegisterComponents();
  vantu::RegisterGameComponents();
  vantu::DemoCourse::Build(engine.GetLiveScene());
  game::SharedData shared;
  game::UI* registry = ShowHomeScreen(engine, shared, state);
  if (!registry) return;
  auto* probe = new LayoutProbe();
  probe->ui = &engine.GetOrAddSystem<UiSystem>();
  engine.AddSystem(probe);
  DrawProbe before, after;
  before.interfaceCamera = after.interfaceCamera = registry->uiMainCamera.Get();
  render.AddPass(&before, UiSystem::PASS_ORDER - 1);
  render.AddPass(&after, UiSystem::PASS_ORDER + 1);
  // Warm up: shaders, uploads, glyphs, the first contacts.
  for (int i = 0; i < 30; ++i) engine.RunFrame();
  glFinish();
  std::vector<double> update, layout, draw, frame, updateCpu, layoutCpu, drawCpu;
  for (auto _ : state) {
    const double start = Now();
    const double startCpu = game_ui::ThreadCpuMs();
    probe->renderStartCpu = 0;
    engine.RunFrame();
    glFinish();
    const double end = Now();
    update.push_back(probe->renderStart - start);
    layout.push_back(probe->layoutEnd - probe->renderStart);
    draw.push_back(after.at - before.at);
    updateCpu.push_back(probe->renderStartCpu - startCpu);
    layoutCpu.push_back(probe->layoutCpu);
    drawCpu.push_back(after.cpu - before.cpu);
    frame.push_back(end - start);
    state.SetIterationTime((end - start) / 1000);
  }
  render.RemovePass(&before);
  render.RemovePass(&after);
  engine.RemoveSystem(probe);
  delete probe;
  const auto median = [](std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  state.counters["updateMs"] = median(update);
  state.counters["layoutBatchMs"] = median(layout);
  state.counters["interfaceDrawMs"] = median(draw);
  state.counters["frameMs"] = median(frame);
  // This thread's processor time: what the interface costs apart from the rasteriser and from
  // other work on a shared machine.
  state.counters["updateCpuMs"] = median(updateCpu);
  state.counters["layoutBatchCpuMs"] = median(layoutCpu);
  state.counters["interfaceDrawCpuMs"] = median(drawCpu);
  game::UI::isLoaded = false;
  RenderSettings::Reset();
}
BENCHMARK(BM_HomeScreenOverDemoCourse)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The home screen in the registry with nothing changing: shown and settled, then its widgets'
// own animation (blinks, pulses, shines, countdowns, tweens) stopped, so every frame finds the
// interface as it was. `interfaceCpuMs` is the canvases' preparation in the render hook (layout,
// meshes and batches when something changed) in this thread's processor time, the median frame;
// with range(0) = 1 a change is marked every frame, which is what every frame cost before the
// canvases kept their batches. `layoutPasses` is the share of frames that laid out. Goal: under
// 0.05 ms unchanged.
void BM_HomeScreenUnchangedFrame(benchmark::State& state) {
  const bool markEveryFrame = state.range(0) != 0;
  Screen::SetSize(1280, 720);
  Engine engine;
  DrawNothing(engine);
  registry::RegisterComponents();
  game::SharedData shared;
  game::UI* registry = ShowHomeScreen(engine, shared, state);
  if (!registry) return;
  for (int i = 0; i < 120; ++i) engine.RunFrame();
  // Stops what animates by itself; the interface's own components (graphics, layout) stay.
  for (Component* c : registry->GetGameObject()->GetComponentsInChildren<Component>()) {
    if (dynamic_cast<Graphic*>(c) || dynamic_cast<RectTransform*>(c)) continue;
    if (c->GetType().Has(CALLBACK_UPDATE | CALLBACK_LATE_UPDATE)) c->SetEnabled(false);
  }
  Tweens::KillAll();
  for (int i = 0; i < 10; ++i) engine.RunFrame();
  auto* probe = new home_screen::LayoutProbe();
  UiSystem& ui = engine.GetOrAddSystem<UiSystem>();
  probe->ui = &ui;
  engine.AddSystem(probe);
  std::vector<double> interfaceCpu;
  const uint64_t passesBefore = ui.LayoutPasses();
  for (auto _ : state) {
    if (markEveryFrame) UiChanges::Mark();
    engine.RunFrame();
    interfaceCpu.push_back(probe->layoutCpu);
  }
  engine.RemoveSystem(probe);
  delete probe;
  std::sort(interfaceCpu.begin(), interfaceCpu.end());
  state.counters["interfaceCpuMs"] =
      interfaceCpu.empty() ? 0 : interfaceCpu[interfaceCpu.size() / 2];
  state.counters["layoutPasses"] = static_cast<double>(ui.LayoutPasses() - passesBefore) /
                                   static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  game::UI::isLoaded = false;
  Screen::Reset();
}
BENCHMARK(BM_HomeScreenUnchangedFrame)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace home_screen

// The in-game HUD of a tournament race with the airtime panel: the registry as start-up makes it
// (settled, outside the timing), the races bar with eight opponents, the airtime panel begun,
// and eight name tags following eight balls around the player under the game camera. Each frame
// the mode writes every opponent's progress, the banked and current airtime, and moves the
// balls; the frame runs the bars' and markers' easing, the tags' projection and the panel's late
// update, and lays out and batches the canvas (no drawing). Goal: under 0.2 ms a frame.
namespace hud {

constexpr int OPPONENTS = 8;

void BM_HudRaceAndAirtimeFrame(benchmark::State& state) {
  Screen::SetSize(1080, 1920);
  Engine engine;
  DrawNothing(engine);
  registry::RegisterComponents();
  const GameObject* original = engine::Resources::LoadTemplate(game::UI::TEMPLATE_PATH);
  if (!original) {
    state.SkipWithError("Prefabs/UI did not load");
    return;
  }
  game::UI* ui = Instantiate(original)->GetComponent<game::UI>();
  ui->Init();
  for (int i = 0; i < 1000 && !game::UI::isLoaded; ++i) engine.RunFrame();
  game::LevelProgressDisplayRaces* races = ui->levelProgressDisplayRaces.Get();
  game::InGameDisplayAirtime* airtime = ui->inGameDisplayAirtime.Get();
  if (!game::UI::isLoaded || !races || !airtime || !ui->canvasMain) {
    state.SkipWithError("the HUD is not in the registry");
    return;
  }
  races->Show(true);
  races->ResetProgress();
  auto ball = SpriteAtlas::Default().Get("ball");
  races->ShowPlayerSphere(ball);
  for (int i = 0; i < OPPONENTS; ++i) races->ShowOpponent(i, ball);
  airtime->Show(true);
  airtime->Begin(30);

  auto* camera = GameObject::Create("GameCamera")->AddComponent<Camera>();
  camera->GetTransform()->SetPosition({0, 4, -8});
  auto* player = GameObject::Create("Player")->AddComponent<game::VantuTarget>();
  std::vector<game::VantuTarget*> balls;
  Transform* canvas = ui->canvasMain->GetTransform();
  std::vector<game::OpponentIcon*> tags;
  for (int i = 0; i < OPPONENTS; ++i) {
    balls.push_back(GameObject::Create("Opponent")->AddComponent<game::VantuTarget>());
    GameObject* tag = GameObject::Create("OpponentIcon");
    tag->GetTransform()->SetParent(canvas, false);
    tag->AddComponent<RectTransform>()->SetSizeDelta({180, 60});
    auto* icon = tag->AddComponent<game::OpponentIcon>();
    icon->theCamera = camera;
    icon->vantuTarget = balls.back();
    icon->vantuTargetPlayer = player;
    tags.push_back(icon);
  }

  double cpu = 0;
  int64_t frames = 0;
  int64_t inView = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = game_ui::ThreadCpuMs();
    const float t = static_cast<float>(frames) / 60;
    races->SetProgress(std::fmod(t / 40, 1.0f));
    for (int i = 0; i < OPPONENTS; ++i) {
      const float lead = 0.1f * static_cast<float>(i - OPPONENTS / 2);
      races->SetOpponentProgress(i, std::fmod(t / 40 + lead + 1, 1.0f), false);
      balls[i]->position = {static_cast<float>(i - OPPONENTS / 2) * 1.5f, 0.5f, 6 + lead * 40};
    }
    airtime->SetTotalAirtime(std::fmod(t, 25.0f));
    airtime->SetCurrentAirtime(std::fmod(t, 2.0f));
    engine.RunFrame();
    cpu += game_ui::ThreadCpuMs() - cpuStart;
    for (const game::OpponentIcon* tag : tags) inView += tag->isOusideView ? 0 : 1;
    ++frames;
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["cpuMs"] = cpu / static_cast<double>(std::max<int64_t>(frames, 1));
  // The tags really follow their balls: most of them are on the screen.
  state.counters["tagsInView"] =
      static_cast<double>(inView) / static_cast<double>(std::max<int64_t>(frames, 1));
  game::UI::isLoaded = false;
  Screen::Reset();
}
BENCHMARK(BM_HudRaceAndAirtimeFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace hud

// Tournament finish leaderboard: the registry as start-up makes it (settled, outside the timing)
// with the finish leaderboard shown over a ranking of 200 rivals.
// "ClimbStep" is one step of a long climb (60 to 45) as the window applies it: the seven places
// around the shown rank renumbered, renamed from the ranking and moved, the podium refreshed.
// Goal: under 0.05 ms a step.
// "FinishLeaderboardFrame" is a whole frame on the off-screen driver, drawing included (the
// rasteriser waited for), while the player's row climbs and the coin and star streams fly: a
// result animation is replayed whenever one ends and the streams restarted whenever they land;
// only frames inside a climb are timed. Split as the home screen's frame: "updateMs" the frame's
// game work (tweens, the climb's steps, the streams), "layoutBatchMs" the canvases' layout and
// batching, "interfaceDrawMs" the interface pass; the "Cpu" counters are this thread's processor
// time. Goal: under 2 ms a frame.
namespace finish_leaderboard {

constexpr int START = 60;
constexpr int TARGET = 45;

game::ScreenFinishRacesLeaderboard* ShowLeaderboard(benchmark::State& state, game::UI*& ui) {
  registry::RegisterComponents();
  const GameObject* original = engine::Resources::LoadTemplate(game::UI::TEMPLATE_PATH);
  if (!original) {
    state.SkipWithError("Prefabs/UI did not load");
    return nullptr;
  }
  ui = Instantiate(original)->GetComponent<game::UI>();
  ui->Init();
  for (int i = 0; i < 1000 && !game::UI::isLoaded; ++i) Engine::Current()->RunFrame();
  game::ScreenFinishRacesLeaderboard* window = ui->screenFinishRacesLeaderboard.Get();
  if (!game::UI::isLoaded || !window) {
    state.SkipWithError("the finish leaderboard is not in the registry");
    return nullptr;
  }
  game::LeaderboardData::ResetLeaderboardPlayers();
  for (int rank = 1; rank <= 200; ++rank) {
    if (rank != START) game::LeaderboardData::GetPlayerNameForPosition(rank);
  }
  window->Show(true);
  window->SetDetails({}, {}, 2, 180, 2, 1, {}, {});
  window->SetLeaderboardDetails("Skyroller", game::VantuSphereModels::Melon, START,
                                engine::DateTime::UtcNow().AddDays(1));
  return window;
}

void BM_LeaderboardClimbStep(benchmark::State& state) {
  Screen::SetSize(1080, 1920);
  Engine engine(std::make_unique<DeterministicFrameClock>());
  DrawNothing(engine);
  game::UI* ui = nullptr;
  game::ScreenFinishRacesLeaderboard* window = ShowLeaderboard(state, ui);
  if (!window) return;
  window->playerPositionStart = START;
  window->playerPositionTarget = TARGET;
  window->moveDuration = window->CalculateMoveDuration();
  int step = 0;
  for (auto _ : state) {
    window->SetPlayerPosition01(static_cast<float>(step % 240) / 239.0f);
    ++step;
  }
  benchmark::DoNotOptimize(window->playerPositionCurrent);
  game::UI::isLoaded = false;
  Screen::Reset();
}
BENCHMARK(BM_LeaderboardClimbStep)->Unit(benchmark::kMicrosecond);

void BM_FinishLeaderboardFrame(benchmark::State& state) {
  Window* drawn = SharedWindow();
  if (!drawn) {
    state.SkipWithError("no GL context");
    return;
  }
  Engine engine(std::make_unique<DeterministicFrameClock>());
  RenderSystem& render = engine.GetOrAddSystem<RenderSystem>();
  render.SetWindow(drawn);
  game::UI* ui = nullptr;
  game::ScreenFinishRacesLeaderboard* window = ShowLeaderboard(state, ui);
  if (!window) return;
  bool finished = true;
  const auto replay = [window, &finished] {
    finished = false;
    game::LeaderboardData::ResetLeaderboardPlayers();
    for (int rank = 1; rank <= 200; ++rank) {
      if (rank != START) game::LeaderboardData::GetPlayerNameForPosition(rank);
    }
    window->SetLeaderboardDetails("Skyroller", game::VantuSphereModels::Melon, START,
                                  engine::DateTime::UtcNow().AddDays(1));
    window->AdvancePlayer(TARGET, START, [&finished] { finished = true; });
  };
  auto* probe = new home_screen::LayoutProbe();
  probe->ui = &engine.GetOrAddSystem<UiSystem>();
  engine.AddSystem(probe);
  home_screen::DrawProbe before, after;
  before.interfaceCamera = after.interfaceCamera = ui->uiMainCamera.Get();
  render.AddPass(&before, UiSystem::PASS_ORDER - 1);
  render.AddPass(&after, UiSystem::PASS_ORDER + 1);
  int64_t frames = 0;
  int64_t particles = 0;
  double update = 0, layout = 0, draw = 0, updateCpu = 0, layoutCpu = 0, drawCpu = 0;
  for (auto _ : state) {
    // Untimed: until the climb runs (a new result animation once the last one has called back).
    while (finished || !window->leaderboardAni.IsActive()) {
      if (finished) replay();
      engine.RunFrame();
    }
    for (game::CoinParticles* stream :
         {window->coinParticlesSmall.Get(), window->starParticlesSmall.Get()}) {
      if (stream && !stream->GetGameObject()->IsActiveSelf()) {
        stream == window->coinParticlesSmall.Get() ? window->StartCoinsAnimation(1)
                                                   : window->StartStarsAnimation(1);
      }
    }
    const double start = home_screen::Now();
    const double startCpu = game_ui::ThreadCpuMs();
    engine.RunFrame();
    glFinish();
    const double end = home_screen::Now();
    state.SetIterationTime((end - start) / 1000);
    update += probe->renderStart - start;
    layout += probe->layoutEnd - probe->renderStart;
    draw += after.at - before.at;
    updateCpu += probe->renderStartCpu - startCpu;
    layoutCpu += probe->layoutCpu;
    drawCpu += after.cpu - before.cpu;
    particles += window->coinParticlesSmall->particleSystem->GetParticleCount() +
                 window->starParticlesSmall->particleSystem->GetParticleCount();
    ++frames;
  }
  render.RemovePass(&before);
  render.RemovePass(&after);
  engine.RemoveSystem(probe);
  delete probe;
  const double count = static_cast<double>(std::max<int64_t>(frames, 1));
  // The streams really fly during the timed frames.
  state.counters["particlesAlive"] = static_cast<double>(particles) / count;
  state.counters["updateMs"] = update / count;
  state.counters["layoutBatchMs"] = layout / count;
  state.counters["interfaceDrawMs"] = draw / count;
  state.counters["updateCpuMs"] = updateCpu / count;
  state.counters["layoutBatchCpuMs"] = layoutCpu / count;
  state.counters["interfaceDrawCpuMs"] = drawCpu / count;
  game::UI::isLoaded = false;
}
BENCHMARK(BM_FinishLeaderboardFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace finish_leaderboard
}  // namespace

BENCHMARK_MAIN();
