#include "app/GameApp.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/DeterministicFrameClock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

namespace vantu {
namespace {

constexpr const char* START_SCENE = "Start";

// The start scene; the game's start-up objects are added to it as they are written.
void BuildStartScene(engine::Scene&) {}

}  // namespace

int RunGame(const AppOptions& options) {
  if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
  std::filesystem::path data = engine::DataFolder::Path();
  engine::Log::OpenFile(data / "log.txt");
  engine::Log::Info(std::string("[App] ") + engine::Application::PRODUCT_NAME + " " +
                    engine::Application::Version() + ", data folder " + data.string());

  // There is no window yet: every run is headless on the deterministic clock.
  if (!options.headless) engine::Log::Info("[App] no window in this build yet: running headless");
  engine::Application::SetHeadless(true);

  if (!engine::Prefs::Open(data / "prefs.db")) {
    engine::Log::Error("[App] the preference store could not be opened; progress will not be kept");
  }

  int exitCode = 0;
  {
    engine::Engine engine(std::make_unique<engine::DeterministicFrameClock>());
    engine::Engine::InstallSignalHandlers();
    // Headless runs repeat exactly: the same seed unless one is given.
    engine::Random::InitState(static_cast<int>(options.seed.value_or(0)));

    engine::SceneManager::Register(START_SCENE, BuildStartScene);
    engine::SceneManager::LoadScene(START_SCENE);

    int64_t frames = options.frames.value_or(AppOptions::HEADLESS_DEMO_FRAMES);
    exitCode = engine.Run(frames);
    engine::Log::Info("[App] ran " + std::to_string(engine.GetTime().frameCount) + " frames");
  }
  // Quitting already went through the application-pause callbacks; what they saved reaches disk.
  if (engine::Prefs::IsOpen() && !engine::Prefs::Flush()) exitCode = 1;
  engine::Prefs::Close();
  engine::Log::CloseFile();
  return exitCode;
}

}  // namespace vantu
