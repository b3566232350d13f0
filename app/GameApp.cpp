#include "app/GameApp.h"

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/GameComponents.h"
#include "app/StateHash.h"
#include "app/bot/BotInput.h"
#include "app/demo/DemoCourse.h"
#include "app/demo/DemoDrive.h"
#include "app/demo/DemoRun.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/Application.h"
#include "engine/core/DeterministicFrameClock.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/RealFrameClock.h"
#include "engine/core/SceneManager.h"
#include "engine/effects/EffectComponents.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiOverlay.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/LocalLinkService.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Skybox.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/serviceview/ServiceViews.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "engine/ui/UiTextComponents.h"
#include "src/ball/input/InputConfig.h"
#include "src/ball/input/PointerOverUI.h"
#include "src/foundation/MainController.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StartTargets.h"
#include "src/level/CampaignStart.h"
#include "src/states/GameStates.h"

namespace vantu {
namespace {

constexpr const char* START_SCENE = "Start";
// A run without --start is the player's: once the content holds the campaign's levels no target
// takes over, so start-up hands over to the menu and its home screen waits for the start button
// in front of the window around the last unlocked level. Without them the demo course plays.
std::optional<std::string> DefaultStart() {
  if (game::CampaignStart::ContentHasCampaign()) return std::nullopt;
  return std::string("demo");
}

// Error lines logged by this run, for the report.
std::atomic<int> errorLines{0};

// The frames of the run in progress, null between runs.
const engine::FrameStats* runFrameStats = nullptr;

game::RunReport::Value Rounded(double value) { return std::round(value * 1000) / 1000; }

game::RunReport::Value FrameStatsReport() {
  if (!runFrameStats) return nullptr;
  const engine::FrameStats::Summary s = runFrameStats->Summarize();
  game::RunReport::Value wall = {{"median", Rounded(s.wallMs.median)},
                                 {"p95", Rounded(s.wallMs.p95)},
                                 {"p99", Rounded(s.wallMs.p99)},
                                 {"max", Rounded(s.wallMs.max)}};
  game::RunReport::Value cpu = {{"median", Rounded(s.cpuMs.median)},
                                {"p95", Rounded(s.cpuMs.p95)},
                                {"p99", Rounded(s.cpuMs.p99)}};
  return {
      {"wallMs", std::move(wall)}, {"cpuMs", std::move(cpu)}, {"slow", s.slow},
      {"frozen", s.frozen},        {"frames", s.frames},      {"wallS", Rounded(s.wallSeconds)}};
}

// The run's own report keys: frames run, their times and error lines logged.
void RegisterRunReport() {
  game::RunReport::Add("frames", [] {
    const engine::Engine* current = engine::Engine::Current();
    return game::RunReport::Value(current ? current->GetTime().frameCount : 0);
  });
  game::RunReport::Add("frameStats", FrameStatsReport);
  game::RunReport::Add("errors", [] { return game::RunReport::Value(errorLines.load()); });
}

// The chosen start target's content, then the game's side: the main controller, the publisher's
// controller and the splash screen, under which the start-up runs; with the bot at the wheel
// when it plays the run (--bot).
void BuildStartScene(engine::Scene& scene, bool bot) {
  engine::RenderSettings::Reset();
  game::StartTargets::BuildScene(scene);
  if (bot) BotInput::Create();
  game::MainController* controller = game::GameStates::BuildStartScene(scene);
  // The demo's ball wears the run's current ball view and is heard by its sound controller, once
  // the start-up has made them.
  if (auto* run = engine::GameObject::FindObjectOfType<DemoRun>()) {
    const engine::Ref<game::MainController> flow = controller;
    run->currentView = [flow]() -> game::VisualSphereView* {
      const game::MainController* live = flow.Get();
      const game::SharedData* shared = live ? live->GetShared() : nullptr;
      return shared ? shared->currentSphereView : nullptr;
    };
    run->soundController = [flow]() -> game::SoundController* {
      const game::MainController* live = flow.Get();
      const game::SharedData* shared = live ? live->GetShared() : nullptr;
      return shared ? shared->soundController : nullptr;
    };
  }
}

void RegisterComponents() {
  engine::Resources::RegisterComponent<engine::MeshRenderer>();
  engine::Resources::RegisterComponent<engine::Camera>();
  engine::Resources::RegisterComponent<engine::Skybox>();
  engine::Resources::RegisterComponent<engine::Light>();
  engine::EffectComponents::Register();
  engine::PhysicsComponents::Register();
  // Label and the generated atlas ("Atlas/white" ...), which the splash screen draws with.
  engine::UiTextComponents::Register();
  // Canvases, images and buttons: the ad cover is an interface template.
  engine::UiCoreComponents::Register();
  engine::UiEventComponents::Register();
  RegisterGameComponents();
}

// Headless runs draw into a hidden window on the off-screen driver, the size the screen already
// has, so opening it late changes nothing the game sees. Null when no GL context can be had.
engine::Window* OpenHiddenWindow() {
  engine::Window* window =
      engine::Window::OpenOffscreen(engine::Screen::Width(), engine::Screen::Height());
  if (!window) engine::Log::Warning("[App] no GL context: running without drawing");
  return window;
}

// F3 in a window shows the frame rate and the main thread's processor time of a frame over the
// last second in the developer overlay, at the top of the screen.
class FrameStatsReadout {
 public:
  explicit FrameStatsReadout(const engine::FrameStats& source) : stats(source) {}

  // After each frame: the key's press of that frame toggles it.
  void AfterFrame(engine::Engine& engine) {
    if (!engine::Input::GetKeyDown(engine::KeyCode::F3)) return;
    shown = !shown;
    if (!shown) return;
    auto& overlay = engine.GetOrAddSystem<engine::GuiOverlay>();
    if (!subscribed) {
      subscribed = true;
      overlay.OnGui().Add([this] { Draw(); });
    }
  }

 private:
  void Draw() const {
    if (!shown) return;
    engine::GuiStyle style;
    style.fontSize = 18;
    style.alignment = engine::TextAnchor::UpperCenter;
    style.normalBackground = engine::Color(0, 0, 0, 0.55f);
    const std::string text = engine::Text::Format(
        "{0:F0} fps  {1:F1} ms CPU", stats.RecentFramesPerSecond(), stats.RecentCpuMs());
    const auto width = static_cast<float>(engine::Screen::Width());
    engine::Gui::Box(engine::Rect((width - WIDTH) / 2, 6, WIDTH, 28), text, style);
  }

  // Centred at the top, clear of the counters and the settings button in the corners.
  static constexpr float WIDTH = 250;

  const engine::FrameStats& stats;
  bool shown = false;
  bool subscribed = false;
};

const char* DrawModeText(engine::DrawMode mode) {
  switch (mode) {
    case engine::DrawMode::All:
      return "every frame";
    case engine::DrawMode::Read:
      return "only the frames that are read";
    case engine::DrawMode::None:
      return "nothing";
  }
  return "";
}

}  // namespace

void RegisterGame() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterComponents();
  RegisterRunReport();
  BotInput::RegisterReport();
  DemoCourse::Register();
}

int RunGame(const AppOptions& options) {
  RegisterGame();
  const std::optional<std::string> startText =
      options.start.empty() ? DefaultStart() : std::optional<std::string>(options.start);
  std::optional<game::StartTargets::Request> start;
  if (startText) {
    std::string startError;
    start = game::StartTargets::Parse(*startText, startError);
    if (!start) {
      std::fprintf(stderr, "vantu: %s\n%s", startError.c_str(),
                   game::StartTargets::KnownTargetsText().c_str());
      return 2;
    }
  }
  // The bot plays a level run, which only these targets make.
  if (options.bot && (!start || (start->kind != "level" && start->kind != "sections"))) {
    std::fprintf(stderr,
                 "vantu: --bot plays a level: --start level:<name> or sections:<pool>/...\n");
    return 2;
  }
  if (start) game::StartTargets::Choose(*start);

  errorLines = 0;
  const int errorSink = engine::Log::AddSink([](const engine::LogEntry& entry) {
    if (entry.level == engine::LogLevel::Error) ++errorLines;
  });

  if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
  std::filesystem::path data = engine::DataFolder::Path();
  engine::Log::OpenFile(data / "log.txt");
  engine::Log::Info(std::string("[App] ") + engine::Application::PRODUCT_NAME + " " +
                    engine::Application::Version() + ", data folder " + data.string());

  const std::filesystem::path store = data / "prefs.db";
  const bool storeOpened = engine::Prefs::Open(store);
  if (!storeOpened) {
    engine::Log::Error("[App] the preference store " + store.string() +
                       " could not be opened; progress will not be kept");
  }
  // The keyboard steers only when asked for; players swipe.
  game::InputConfig::useKeyboardInput = options.keyboard;
  engine::Application::SetEditor(options.editor);
  // A press that starts on the interface belongs to it, not to the ball.
  game::PointerOverUI::test = [](int32_t pointerId) {
    engine::EventSystem* events = engine::EventSystem::Current();
    return events && events->IsPointerOverGameObject(pointerId);
  };

  bool headless = options.headless;
  // Never closed: the GL context outlives everything that draws with it, and the driver leaves
  // allocations behind when a context is torn down (sanitizer builds would report them). The
  // process end closes the window.
  static engine::Window* window = nullptr;
  if (options.width && options.height) {
    // Headless runs lay out and draw at this size; a window reports its own when it opens.
    engine::Screen::SetSize(*options.width, *options.height);
  }
  if (!headless) {
    engine::WindowOptions windowOptions;
    if (options.width && options.height) {
      windowOptions.width = *options.width;
      windowOptions.height = *options.height;
      // An asked-for size is for this run: the remembered one stays for the next.
      windowOptions.rememberInPrefs = false;
    }
    window = engine::Window::Open(windowOptions).release();
    if (!window) {
      engine::Log::Warning("[App] no display for a window: running headless");
      headless = true;
    }
  }
  // Nobody watches a headless run: it draws what is read, and opens its context only then.
  const engine::DrawMode draw =
      headless ? options.draw.value_or(engine::DrawMode::Read) : engine::DrawMode::All;
  if (headless) {
    engine::Log::Info(std::string("[App] headless: drawing ") + DrawModeText(draw));
    if (draw == engine::DrawMode::All) window = OpenHiddenWindow();
  }
  engine::Application::SetHeadless(headless);
  // A headless run plays to nobody; the dummy device keeps the audio clock going without
  // probing for sound cards.
  if (headless && !std::getenv("SDL_AUDIODRIVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");

  int exitCode = 0;
  {
    std::unique_ptr<engine::FrameClock> clock;
    if (headless) {
      clock = std::make_unique<engine::DeterministicFrameClock>();
    } else {
      clock = std::make_unique<engine::RealFrameClock>();
    }
    engine::Engine engine(std::move(clock));
    engine::Engine::InstallSignalHandlers();
    // Headless runs repeat exactly: the same seed unless one is given.
    engine::Random::InitState(static_cast<int>(options.seed.value_or(0)));

    auto& input = engine.GetOrAddSystem<engine::InputSystem>();
    engine.GetOrAddSystem<engine::PhysicsSystem>();
    engine.GetOrAddSystem<engine::AudioSystem>();
    auto& services = engine.GetOrAddSystem<engine::PlatformServices>();
    // A player answers ads and dialogs on screen; headless runs keep the scripted presenters.
    if (!headless) engine::ServiceViews::Install(services);
    if (options.link) {
      services.SetLinks(
          std::make_unique<engine::LocalLinkService>(services.Context(), *options.link));
    }
    auto& render = engine.GetOrAddSystem<engine::RenderSystem>();
    render.SetWindow(window);
    render.SetDrawMode(draw);
    if (!window && draw == engine::DrawMode::Read) {
      render.SetWindowOpener([] { return window = OpenHiddenWindow(); });
    }
    if (!options.inputScript.empty()) {
      if (auto script = engine::InputScript::Load(options.inputScript)) {
        input.PlayScript(std::move(*script));
      } else {
        engine::Log::Error("[App] cannot replay the input script " + options.inputScript);
        exitCode = 1;
      }
    } else if (headless && !options.bot) {
      input.PlayScript(DemoDrive());
    }
    if (!options.recordInput.empty()) input.StartRecording();

    engine::SceneManager::Register(
        START_SCENE, [bot = options.bot](engine::Scene& scene) { BuildStartScene(scene, bot); });
    engine::SceneManager::LoadScene(START_SCENE);

    // The bot quits when it is done.
    int64_t frames =
        options.frames.value_or(options.bot                   ? -1
                                : !options.screenshot.empty() ? AppOptions::SCREENSHOT_FRAMES
                                : headless                    ? AppOptions::HEADLESS_DEMO_FRAMES
                                                              : -1);
    engine::FrameStats frameStats;
    runFrameStats = &frameStats;
    FrameStatsReadout readout(frameStats);
    for (int64_t i = 0; !engine.HasQuit() && (frames < 0 || i < frames); ++i) {
      if (!options.screenshot.empty() && i == frames - 1) {
        render.CaptureScreenshot(options.screenshot);
      }
      frameStats.BeginFrame();
      engine.RunFrame();
      frameStats.EndFrame(window && !headless ? window->LastWait()
                                              : engine::FrameStats::Clock::duration{});
      if (!headless) readout.AfterFrame(engine);
    }
    // The same input ends on the same value, drawn or not.
    engine::Log::Info("[App] bodies' state hash " +
                      engine::Text::ToString(HashBodies(engine.GetLiveScene())));
    engine.Run(0);  // the quit sequence, unless the game already quit
    if (!options.report.empty() && !game::RunReport::Write(options.report)) exitCode = 1;
    runFrameStats = nullptr;
    if (!options.recordInput.empty() && !input.StopRecording().Save(options.recordInput)) {
      engine::Log::Error("[App] cannot save the recorded input to " + options.recordInput);
      exitCode = 1;
    }
    engine::Log::Info("[App] ran " + std::to_string(engine.GetTime().frameCount) + " frames");
    if (!options.screenshot.empty() && render.LastScreenshotResult() != std::optional<bool>(true)) {
      engine::Log::Error("[App] no screenshot was saved to " + options.screenshot);
      exitCode = 1;
    }
  }
  // Quitting already went through the application-pause callbacks; what they saved reaches disk.
  if (engine::Prefs::IsOpen() && !engine::Prefs::Flush()) exitCode = 1;
  engine::Prefs::Close();
  // Said again last, where a player looking at the end of the output sees it.
  if (!storeOpened) {
    engine::Log::Error("[App] this run's progress was not saved: the preference store " +
                       store.string() + " could not be opened");
    exitCode = 1;
  }
  engine::Log::RemoveSink(errorSink);
  engine::Log::CloseFile();
  return exitCode;
}

}  // namespace vantu
