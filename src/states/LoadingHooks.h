#pragma once

#include <functional>

namespace game {

class ILoadable;
class SharedData;
class StateMachine;

// What the start-up steps call in controllers built elsewhere: one hook per call, named after
// it. A hook left unset means the controller does not exist yet: its step logs an info line
// naming it and goes on in the same frame. A controller's hook is set in LoadingHooks::Game()
// (LoadingHooks.cpp) once the controller exists; the developer tools rank above the states and
// set theirs from their own registration. Tests pass hooks of their own to the loading state.
struct LoadingHooks {
  // Subscribes the step's completion to a loaded event. A waiting hook calls it within the hook,
  // before it initialises what it waits for; the step completes when that raises OnLoaded, or
  // at once when the hook never calls it.
  using WaitForLoaded = std::function<void(ILoadable& resource)>;

  // Step 3 (the missions manager, once it exists): MissionsManager::Create into
  // shared.missionsManager.
  std::function<void(SharedData&)> createMissionsManager;

  // The consent mediator: AnalyticsController::Instance into
  // shared.analyticsController; GameAnalyticsController::Initialize (last unlocked level, races
  // played); at the mediator's finish AnalyticsController::StartedGame (last unlocked level).
  std::function<void(SharedData&)> storeAnalyticsController;
  std::function<void(SharedData&)> initializeGameAnalytics;
  std::function<void(SharedData&)> startedGame;
  // The consent mediator: AdController::Init and its banner, AdController::LoadBanner.
  std::function<void(SharedData&)> initializeAds;

  // Step 6: the performance-tuning recorder's instance and the remote-configuration adapter's.
  std::function<void()> createPerformanceTuner;
  std::function<void()> createRemoteConfig;

  // Step 7 (the interface, once it exists): ResourceHandler::LoadUI, wait for its OnLoaded,
  // UI::Init, shared.UI.
  std::function<void(SharedData&, const WaitForLoaded&)> loadUI;
  // Step 8: ResourceHandler::LoadGameplay into shared.gameplay, stand-alone mode off, wait for
  // its OnLoaded, Gameplay::Init. The game's hook loads the real hub; tests pass their own.
  std::function<void(SharedData&, const WaitForLoaded&)> loadGameplay;
  // Step 9 (the ghost recorder, once it exists): GameRecorder::Init and GameRecordPlayer::Init with
  // the player's ball target, into shared.gameRecorder and shared.gameRecordPlayer.
  std::function<void(SharedData&)> loadGameRecording;
  // Step 10: SoundController::Init with the player's ball target and top speed TOPSPEED_MAX into
  // shared.soundController, and its ad audio handler.
  std::function<void(SharedData&)> loadSounds;
  // Step 11 (the level chain, once it exists): ResourceHandler::LoadLevelManager, Init with the
  // sound controller and the economy, shared.levelManager, current level id the last unlocked
  // level, then LoadLevels with onLevelsLoaded, which the step waits for.
  std::function<void(SharedData&, std::function<void()> onLevelsLoaded)> loadLevels;
  // Step 12, after the loading state has made the ball-view pool and the current ball's view: the
  // sound controller prepared for it: environment sounds for environment 0 and the ball's sounds.
  std::function<void(SharedData&)> prepareSoundsForSphere;

  // The finish sequence, each once its controller exists: HapticFeedback::Init; the developer
  // respawn panel and controls (the developer tools); EnvironmentSetter::SetUpEnvironment and
  // RefreshSnow for the checked world; the gameplay music state and SoundController::EnterLevel.
  std::function<void()> initHaptics;
  std::function<void(SharedData&, StateMachine&)> loadDeveloperTools;
  std::function<void(SharedData&, int environmentID)> setUpEnvironment;
  std::function<void(SharedData&)> startGameplayMusic;

  // The hooks of the game as built so far; the loading state starts from a copy.
  static LoadingHooks& Game();
};

}  // namespace game
