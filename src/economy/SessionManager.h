#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "src/economy/GameSessionStatus.h"
#include "src/economy/SessionManagerData.h"
#include "src/foundation/Singleton.h"

namespace game {

// The application session: play time (this session and across runs), what the game is doing, and
// the last stay in the background. State is class-wide because there is one session per
// application, whatever happens to the scene object carrying the component.
class SessionManager : public Singleton<SessionManager> {
 public:
  static constexpr float NEW_SESSION_AFTER_SECONDS = 1800.0f;

  // The same status again keeps the recorded previous one.
  static void SetSessionStatus(GameSessionStatus status);
  // Does nothing when no previous status is recorded.
  static void ReturnToPreviousSessionStatus();
  static GameSessionStatus CurrentSessionStatus() { return S().currentSessionStatus; }
  static GameSessionStatus PreviousSessionStatus() { return S().previousSessionStatus; }

  static float TotalPlayTime();
  static float CurrentPlayTime();
  // UTC seconds from the last move to the background to the last return (or start-up); 0 when
  // the application never went to the background.
  static float TimeSinceQuit();
  static float TimeSpentInBackground();
  static bool ApplicationIsPaused() { return S().applicationIsPaused; }

  // Each raise carries the current status.
  static engine::OwnedEvent<SessionManager, GameSessionStatus>& OnApplicationEnteredBackground() {
    return S().onApplicationEnteredBackground;
  }
  static engine::OwnedEvent<SessionManager, GameSessionStatus>& OnApplicationResumed() {
    return S().onApplicationResumed;
  }

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static void ApplyPause(bool paused);
  static void UpdatePlayTime();

  // One session per application: the state outlives the component's object.
  struct Statics {
    bool applicationIsPaused = false;
    engine::OwnedEvent<SessionManager, GameSessionStatus> onApplicationEnteredBackground;
    engine::OwnedEvent<SessionManager, GameSessionStatus> onApplicationResumed;
    GameSessionStatus currentSessionStatus = GameSessionStatus::Unknown;
    GameSessionStatus previousSessionStatus = GameSessionStatus::Unknown;
    float startSessionTimeStamp = 0.0f;
    SessionManagerData persistentData;
    float resumeSessionRealTimeStamp = 0.0f;
    engine::DateTime dateTimeAtResumeSession;
    float currentPlayTime = 0.0f;
  };
  static Statics& S() { return Single<Statics>::State(); }
};

}  // namespace game
