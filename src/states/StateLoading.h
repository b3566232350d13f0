#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/foundation/BaseState.h"
#include "src/foundation/LoadingType.h"
#include "src/states/LoadingHooks.h"

namespace engine {
class Object;
}

namespace game {

class Economy;
class ILoadable;
class SphereManager;

// The first state: opens the preference store, then builds the game's long-lived controllers in
// twelve steps, at most one started per frame and each only after the previous one reported,
// stores them in the shared context, reports progress to the splash screen and loading times to
// the performance-tuning recorder, and hands over to the menu state. Steps 5 (the publisher's SDK
// ready, then the consent mediator's half second), 7 (the interface loaded), 8 (the gameplay hub
// loaded) and 11 (the level window loaded) wait; the others complete in the frame they start.
//
// Nothing waits for ever unnoticed: after waitTimeoutSeconds of real time without the SDK's
// ready notice the consent step goes on without it (an error line), and any other waiting step
// logs one error naming what it waits for and keeps waiting.
class StateLoading : public BaseState {
 public:
  static constexpr int STEP_COUNT = 12;
  // Raised when loading has finished; the splash takes any value above 1 as the end.
  static constexpr float FINISHED_PROGRESS = 2;
  static constexpr float DEFAULT_WAIT_TIMEOUT_SECONDS = 5;
  // Inventories saved by this version and earlier hold balls and coins of the old economy
  // tables; those players start again from the default balls and coins.
  static constexpr const char* LAST_VERSION_WITH_OLD_INVENTORY = "1.1.8";
  static constexpr int NEW_PLAYER_TOURNAMENT_POSITION = 1000;

  // The loading type each step reports, in step order.
  static constexpr std::array<LoadingType, STEP_COUNT> lodingTypes{
      LoadingType::LoadingGenerics,
      LoadingType::LoadingSocial,
      LoadingType::LoadingEconomy,
      LoadingType::LoadingOfflineEarnings,
      LoadingType::LoadingWithConsent,
      LoadingType::LoadingAfterConsent,
      LoadingType::LoadingUi,
      LoadingType::LoadingGameplay,
      LoadingType::LoadingGameRecording,
      LoadingType::LoadingSounds,
      LoadingType::LoadingLevels,
      LoadingType::LoadingVisualSphere};
  static constexpr std::array<std::string_view, STEP_COUNT> STEP_NAMES{"LoadGenerics",
                                                                       "LoadSocial",
                                                                       "LoadEconomy",
                                                                       "LoadOfflineEarnings",
                                                                       "LoadConsent",
                                                                       "LoadNextFrameAfterConsent",
                                                                       "LoadUI",
                                                                       "LoadGameplay",
                                                                       "LoadGameRecording",
                                                                       "LoadSounds",
                                                                       "LoadLevels",
                                                                       "LoadVisualSphere"};

  // The loading progress: (i + 1) / 12 before step i (from 0) starts, then FINISHED_PROGRESS.
  static inline engine::OwnedEvent<StateLoading, float> OnLoadProgressUpdate;

  StateLoading(StateMachine& stateMachine, SharedData* shared);
  StateLoading(StateMachine& stateMachine, SharedData* shared, LoadingHooks hooks);
  ~StateLoading() override;

  void Enter() override;
  void Exit() override;
  void Update() override;

  // The running step's completion report.
  void OnResourceLoaded();
  // The level window's callback.
  void OnLevelsLoaded();

  // Seconds of real time a step waits before the time-out rules apply.
  float waitTimeoutSeconds = DEFAULT_WAIT_TIMEOUT_SECONDS;

  // What a run shows of the sequence: the frame each step started, the frame of the finish
  // sequence, every progress value raised, and the step in progress that has not reported.
  const std::vector<uint64_t>& StepFrames() const { return stepFrames; }
  std::optional<uint64_t> FinishedFrame() const { return finishedFrame; }
  const std::vector<float>& RaisedProgress() const { return raisedProgress; }
  std::optional<std::string_view> WaitingStep() const;

  // The economy the sequence made; it lives as long as this state.
  Economy* GetEconomy() const { return economy.get(); }

 private:
  using Step = void (StateLoading::*)();

  void LoadGenerics();
  void LoadSocial();
  void LoadEconomy();
  void LoadOfflineEarnings();
  void LoadConsent();
  void LoadNextFrameAfterConsent();
  void LoadUI();
  void LoadGameplay();
  void LoadGameRecording();
  void LoadSounds();
  void LoadLevels();
  void LoadVisualSphere();
  void OnLoadingFinished();

  void UpdateLoadingBar(float progress);
  void sendLoadingProgressToAPT(int index);
  void sendStopLoadingGroupToAPT();

  void OnPublisherReady();
  void CreateConsentMediator();
  void WaitFor(ILoadable& resource, std::string what);
  void WatchTheWait();
  // A callback into this state that does nothing once the state is gone.
  std::function<void()> Callback(void (StateLoading::*method)());

  LoadingHooks hooks;
  std::array<Step, STEP_COUNT> loaders{};
  bool currentLoaded = true;
  int32_t currentIndex = 0;
  ILoadable* currentResource = nullptr;
  engine::EventToken currentResourceToken;
  // Set when the resource is an engine object, so a destroyed one is not touched.
  engine::Ref<engine::Object> currentResourceObject;
  bool currentResourceIsObject = false;
  uint64_t APTLoadingGroupHandle = 0;
  uint64_t tempAPTLoadingHandle = 0;
  int32_t lastLoadingIndex = -1;

  // The running step's wait: since when, for what, and whether its time-out was handled.
  float stepStartedAt = 0;
  std::string waitingFor;
  bool timeOutHandled = false;
  // The consent step: the mediator is made once, by the SDK's notice or by the time-out.
  bool consentMediatorCreated = false;

  bool finished = false;
  std::vector<uint64_t> stepFrames;
  std::optional<uint64_t> finishedFrame;
  std::vector<float> raisedProgress;

  std::unique_ptr<Economy> economy;
  std::unique_ptr<SphereManager> sphereManager;
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace game
