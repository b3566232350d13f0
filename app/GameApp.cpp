#include "app/GameApp.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "app/GameStartup.h"
#include "app/demo/DemoCourse.h"
#include "app/demo/DemoRun.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/DeterministicFrameClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RealFrameClock.h"
#include "engine/core/SceneManager.h"
#include "engine/effects/EffectComponents.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/LocalLinkService.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/serviceview/ServiceViews.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/InputConfig.h"
#include "src/ball/PointerOverUI.h"
#include "src/foundation/MainController.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StartScene.h"

namespace vantu {
namespace {

constexpr const char* START_SCENE = "Start";

// Until the game's own scenes exist the start scene shows the demo course while the main
// controller starts the game's flow.
void BuildStartScene(engine::Scene& scene) {
  engine::RenderSettings::Reset();
  game::MainController* controller = game::StartScene::Build(scene);
  DemoCourse::Build(scene);
  GameStartup::Attach(scene, *controller);
  // The demo's ball wears the run's current ball view, once the start-up has made it.
  if (auto* run = engine::GameObject::FindObjectOfType<DemoRun>()) {
    const engine::Ref<game::MainController> flow = controller;
    run->currentView = [flow]() -> game::VisualSphereView* {
      const game::MainController* live = flow.Get();
      const game::SharedData* shared = live ? live->GetShared() : nullptr;
      return shared ? shared->currentSphereView : nullptr;
    };
  }
}

void RegisterComponents() {
  engine::Resources::RegisterComponent<engine::MeshRenderer>();
  engine::Resources::RegisterComponent<engine::Camera>();
  engine::Resources::RegisterComponent<engine::Light>();
  engine::EffectComponents::Register();
  game::BallTemplates::Register();
}

// Windowed when a display takes one; otherwise (or when asked) a hidden window on the
// off-screen driver, which still draws for screenshots. Null when no GL context can be had.
std::unique_ptr<engine::Window> OpenWindow(bool& headless) {
  engine::WindowOptions options;
  if (!headless) {
    if (auto window = engine::Window::Open(options)) return window;
    engine::Log::Warning("[App] no display for a window: running headless");
    headless = true;
  }
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  options.hidden = true;
  options.resizable = false;
  options.rememberInPrefs = false;
  options.paced = false;
  return engine::Window::Open(options);
}

// Headless runs swipe as a player would: long drags up the screen, one after the other, so the
// ball rolls away from the camera down the course. Then the player leaves the game for a few
// seconds and comes back, so every run goes through the session's background path.
engine::InputScript HeadlessDrive() {
  constexpr int SWIPES = 3;
  constexpr int SWIPE_FRAMES = 90;
  constexpr float STEP = 6;  // pixels per frame
  // Swipes start this far apart; the stay away comes a little after the last one.
  constexpr int SWIPE_EVERY = SWIPE_FRAMES + 10;
  constexpr int PAUSE_FRAME = 1 + SWIPES * SWIPE_EVERY + 20;
  constexpr int PAUSE_FRAMES = 180;
  engine::InputScript script;
  auto touch = [&script](int frame, engine::InputEventType type, float y) {
    script.events.push_back(engine::InputEvent::Touch(frame, type, 0, {640, y}));
  };
  for (int swipe = 0; swipe < SWIPES; ++swipe) {
    const int start = 1 + swipe * SWIPE_EVERY;
    touch(start, engine::InputEventType::TouchBegin, 100);
    for (int i = 1; i <= SWIPE_FRAMES; ++i) {
      touch(start + i, engine::InputEventType::TouchMove, 100 + STEP * static_cast<float>(i));
    }
    touch(start + SWIPE_FRAMES + 1, engine::InputEventType::TouchEnd, 100 + STEP * SWIPE_FRAMES);
  }
  script.events.push_back(engine::InputEvent::ApplicationPause(PAUSE_FRAME, true));
  script.events.push_back(engine::InputEvent::ApplicationPause(PAUSE_FRAME + PAUSE_FRAMES, false));
  return script;
}

}  // namespace

int RunGame(const AppOptions& options) {
  if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
  std::filesystem::path data = engine::DataFolder::Path();
  engine::Log::OpenFile(data / "log.txt");
  engine::Log::Info(std::string("[App] ") + engine::Application::PRODUCT_NAME + " " +
                    engine::Application::Version() + ", data folder " + data.string());

  if (!engine::Prefs::Open(data / "prefs.db")) {
    engine::Log::Error("[App] the preference store could not be opened; progress will not be kept");
  }
  RegisterComponents();
  // The keyboard steers only when asked for; players swipe.
  game::InputConfig::useKeyboardInput = options.keyboard;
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
  window = OpenWindow(headless).release();
  engine::Application::SetHeadless(headless);
  // A headless run plays to nobody; the dummy device keeps the audio clock going without
  // probing for sound cards.
  if (headless && !std::getenv("SDL_AUDIODRIVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (!window) engine::Log::Warning("[App] no GL context: running without drawing");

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
    if (!options.inputScript.empty()) {
      if (auto script = engine::InputScript::Load(options.inputScript)) {
        input.PlayScript(std::move(*script));
      } else {
        engine::Log::Error("[App] cannot replay the input script " + options.inputScript);
        exitCode = 1;
      }
    } else if (headless) {
      input.PlayScript(HeadlessDrive());
    }
    if (!options.recordInput.empty()) input.StartRecording();

    engine::SceneManager::Register(START_SCENE, BuildStartScene);
    engine::SceneManager::LoadScene(START_SCENE);

    int64_t frames =
        options.frames.value_or(!options.screenshot.empty() ? AppOptions::SCREENSHOT_FRAMES
                                : headless                  ? AppOptions::HEADLESS_DEMO_FRAMES
                                                            : -1);
    for (int64_t i = 0; !engine.HasQuit() && (frames < 0 || i < frames); ++i) {
      if (!options.screenshot.empty() && i == frames - 1) {
        render.CaptureScreenshot(options.screenshot);
      }
      engine.RunFrame();
    }
    engine.Run(0);  // the quit sequence, unless the game already quit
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
  engine::Log::CloseFile();
  return exitCode;
}

}  // namespace vantu
