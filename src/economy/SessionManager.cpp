#include "src/economy/SessionManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSpan.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/TimeUtils.h"

namespace game {

void SessionManager::SetSessionStatus(GameSessionStatus status) {
  if (status == S().currentSessionStatus) return;
  S().previousSessionStatus = S().currentSessionStatus;
  S().currentSessionStatus = status;
}

void SessionManager::ReturnToPreviousSessionStatus() {
  if (S().previousSessionStatus == GameSessionStatus::Unknown) return;
  S().currentSessionStatus = S().previousSessionStatus;
  S().previousSessionStatus = GameSessionStatus::Unknown;
}

float SessionManager::TotalPlayTime() {
  return S().persistentData.TotalPlayTime +
         (engine::Time::UnscaledTime() - S().startSessionTimeStamp);
}

float SessionManager::CurrentPlayTime() {
  return (engine::Time::UnscaledTime() - S().startSessionTimeStamp) + S().currentPlayTime;
}

float SessionManager::TimeSinceQuit() {
  const int64_t pausedTicks = S().persistentData.DateTimeOnApplicationPausedLong;
  if (pausedTicks <= 0) return 0.0f;
  return static_cast<float>(
      engine::TimeSpan{S().dateTimeAtResumeSession.Ticks() - pausedTicks}.TotalSeconds());
}

float SessionManager::TimeSpentInBackground() {
  return std::max(
      0.0f, S().resumeSessionRealTimeStamp - S().persistentData.RealTimeWhenApplicationPaused);
}

void SessionManager::Awake() {
  S().persistentData = SessionManagerData{};
  S().persistentData.Load();
  S().applicationIsPaused = false;
  S().currentSessionStatus = GameSessionStatus::Loading;
  S().previousSessionStatus = S().persistentData.SessionStatusOnQuit;
  S().dateTimeAtResumeSession = TimeUtils::CurrentTime();
  // No resume stamp yet, so the time before this run never starts a new session here.
  UpdatePlayTime();
}

void SessionManager::OnApplicationPause(bool paused) {
  // One pass per stay away: a repeated report must not re-stamp the pause or count time twice.
  if (paused == S().applicationIsPaused) return;
  ApplyPause(paused);
}

void SessionManager::OnApplicationQuit() {
  // The engine reports the move to the background first; the quit itself only has to make
  // sure the store reaches disk.
  if (S().applicationIsPaused) {
    UserPrefs::Save();
    return;
  }
  ApplyPause(true);
}

void SessionManager::ApplyPause(bool paused) {
  S().applicationIsPaused = paused;
  if (paused) {
    S().persistentData.RealTimeWhenApplicationPaused = engine::Time::RealtimeSinceStartup();
    S().persistentData.DateTimeOnApplicationPausedLong = TimeUtils::CurrentTime().Ticks();
    // UpdatePlayTime below stores the status and marks the record.
  } else {
    // The overlay that covered the game is gone once we are back: return to what it covered.
    if (IsOverlayStatus(S().currentSessionStatus)) {
      std::swap(S().currentSessionStatus, S().previousSessionStatus);
    }
    S().resumeSessionRealTimeStamp = engine::Time::RealtimeSinceStartup();
    S().dateTimeAtResumeSession = TimeUtils::CurrentTime();
  }
  UpdatePlayTime();
  S().persistentData.Save();
  if (paused) {
    S().onApplicationEnteredBackground.Raise(S().currentSessionStatus);
    // After the handlers, so whatever they stored reaches disk too.
    UserPrefs::Save();
  } else {
    S().onApplicationResumed.Raise(S().currentSessionStatus);
  }
}

void SessionManager::UpdatePlayTime() {
  const float now = engine::Time::UnscaledTime();
  if (S().applicationIsPaused) {
    const float stretch = now - S().startSessionTimeStamp;
    S().persistentData.TotalPlayTime += stretch;
    S().currentPlayTime += stretch;
    S().persistentData.SessionStatusOnQuit = S().currentSessionStatus;
    S().persistentData.markForSaving();
  } else if (TimeSpentInBackground() > NEW_SESSION_AFTER_SECONDS) {
    S().currentPlayTime = 0.0f;
  }
  S().startSessionTimeStamp = now;
}

// The resource catalogue's loader of the session: always a new object, never a found one.
SessionManager* ResourceHandler::LoadSessionManager() {
  return engine::GameObject::Create("SessionManager")->AddComponent<SessionManager>();
}

}  // namespace game
