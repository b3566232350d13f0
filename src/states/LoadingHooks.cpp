#include "src/states/LoadingHooks.h"

#include <utility>

#include "engine/base/Log.h"
#include "src/ball/Gameplay.h"
#include "src/economy/Economy.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/ILoadable.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StartTargets.h"
#include "src/level/CampaignStart.h"
#include "src/level/EnvironmentSetter.h"
#include "src/level/LevelManager.h"
#include "src/services/AndroidPerformanceTunerManager.h"
#include "src/services/HapticFeedback.h"
#include "src/services/sound/SoundController.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/AnalyticsController.h"
#include "src/services/upper/FirebaseRemoteConfigAdapter.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/UI.h"

namespace game {
namespace {

// Step 7: the registry of the scene or of its template, its loaded event hooked before its
// settling pass starts.
void LoadUI(SharedData& shared, const LoadingHooks::WaitForLoaded& waitForLoaded) {
  UI* registry = ResourceHandler::FindOrInstantiateWith<UI>(UI::OBJECT_NAME, UI::TEMPLATE_PATH);
  if (!registry) return;  // the loader said why; the step goes on
  waitForLoaded(*registry);
  registry->Init();
  shared.UI = registry;
}

// Step 8: the hub of the scene or of its template; the step waits until it has started.
void LoadGameplay(SharedData& shared, const LoadingHooks::WaitForLoaded& waitForLoaded) {
  Gameplay* gameplay = ResourceHandler::LoadGameplay();
  if (!gameplay) return;  // the loader said why; the step goes on
  shared.gameplay = gameplay;
  gameplay->SetStandaloneMode(false);
  waitForLoaded(*gameplay);
  gameplay->Init();
}

// The consent step: the ad manager set up, then its banner asked for.
void InitializeAds(SharedData&) {
  AdController* ads = AdController::Instance();
  ads->Init();
  ads->LoadBanner();
}

int LastUnlockedLevel(const SharedData& shared) {
  return shared.economy ? shared.economy->GetLastUnlockedLevel() : 0;
}

// The consent step's analytics: the facade, then the controller's set-up. The developer-menu flag
// is read here until the developer tools keep it themselves.
void InitializeGameAnalytics(SharedData& shared) {
  DeveloperFlags::Get().isCheater = UserPrefs::GetBool("useddebugmenu", false);
  const int races = shared.economy ? shared.economy->GetTotalRacesPlayed() : 0;
  GameAnalyticsController::Instance()->Initialize(LastUnlockedLevel(shared), races);
}

// Step 10: the sound controller follows the player's ball at the configured top speed and goes
// silent while an ad plays.
void LoadSounds(SharedData& shared) {
  SoundController* sounds = SoundController::Init();
  sounds->SetVantuTarget(shared.gameplay ? shared.gameplay->GetVantuTarget() : nullptr);
  sounds->SetTopSpeed(GameConfig::TOPSPEED_MAX);
  shared.soundController = sounds;
  sounds->SetupAdAudioHandler(AdController::Instance());
}

// Step 11: the campaign's window around the last unlocked level (or the level the start target
// asks for). A target playing a course of its own plays alone, and content without campaign
// levels has none to show: no window is loaded then.
void LoadLevels(SharedData& shared, std::function<void()> onLevelsLoaded) {
  if (StartTargets::ChosenPlaysOwnCourse()) {
    engine::Log::Info(
        "[StateLoading] LoadLevels: the start target plays its own course; no window");
    onLevelsLoaded();
    return;
  }
  // A window of levels that cannot load would be an empty world.
  if (!CampaignStart::ContentHasCampaign()) {
    engine::Log::Info("[StateLoading] LoadLevels: the content holds no campaign levels; no window");
    onLevelsLoaded();
    return;
  }
  LevelManager* manager = ResourceHandler::LoadLevelManager();
  manager->Init(shared.soundController, shared.economy);
  shared.levelManager = manager;
  manager->SetCurrentLevelID(CampaignStart::StartLevelID(LastUnlockedLevel(shared)));
  manager->LoadLevels(std::move(onLevelsLoaded));
}

// Step 12: the one music set and the selected ball's sounds.
void PrepareSoundsForSphere(SharedData& shared) {
  if (!shared.soundController) return;
  shared.soundController->PrepareForEnvironment(0);
  if (shared.economy)
    shared.soundController->PrepareForSphere(&shared.economy->GetCurrentUserSphere());
}

// The end of start-up: the checked world on the scene, snowing around the player's ball as seen
// by the game camera when it is the snow world.
void SetUpEnvironment(SharedData& shared, int environmentID) {
  EnvironmentSetter* setter = EnvironmentSetter::instance();
  setter->SetUpEnvironment(environmentID);
  const CameraOperator* camera = shared.gameplay ? shared.gameplay->GetCameraOperator() : nullptr;
  setter->RefreshSnow(shared.gameplay ? shared.gameplay->GetVantuTarget() : nullptr,
                      camera ? camera->theCamera.Get() : nullptr);
}

// The end of start-up: the level music from now on, in the menu as in play.
void StartGameplayMusic(SharedData& shared) {
  if (!shared.soundController) return;
  shared.soundController->SetBackgroundMusicState(BackgroundMusicState::Gameplay);
  shared.soundController->EnterLevel();
}

LoadingHooks MakeGameHooks() {
  LoadingHooks hooks;
  hooks.storeAnalyticsController = [](SharedData& shared) {
    shared.analyticsController = AnalyticsController::Instance();
  };
  hooks.initializeGameAnalytics = InitializeGameAnalytics;
  hooks.startedGame = [](SharedData& shared) {
    if (shared.analyticsController) {
      shared.analyticsController->StartedGame(LastUnlockedLevel(shared));
    }
  };
  hooks.createRemoteConfig = [] { FirebaseRemoteConfigAdapter::Instance(); };
  hooks.initializeAds = InitializeAds;
  hooks.createPerformanceTuner = [] { AndroidPerformanceTunerManager::Instance(); };
  hooks.loadUI = LoadUI;
  hooks.loadGameplay = LoadGameplay;
  hooks.initHaptics = HapticFeedback::Init;
  hooks.loadSounds = LoadSounds;
  hooks.loadLevels = LoadLevels;
  hooks.prepareSoundsForSphere = PrepareSoundsForSphere;
  hooks.setUpEnvironment = SetUpEnvironment;
  hooks.startGameplayMusic = StartGameplayMusic;
  return hooks;
}

}  // namespace

LoadingHooks& LoadingHooks::Game() {
  // A controller's hook is set here once the controller exists.
  static LoadingHooks hooks = MakeGameHooks();
  return hooks;
}

}  // namespace game
