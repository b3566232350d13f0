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
  if (status == currentSessionStatus) return;
  previousSessionStatus = currentSessionStatus;
  currentSessionStatus = status;
}

void SessionManager::ReturnToPreviousSessionStatus() {
  if (previousSessionStatus == GameSessionStatus::Unknown) return;
  currentSessionStatus = previousSessionStatus;
  previousSessionStatus = GameSessionStatus::Unknown;
}

float SessionManager::TotalPlayTime() {
  return persistentData.TotalPlayTime + (engine::Time::UnscaledTime() - startSessionTimeStamp);
}

float SessionManager::CurrentPlayTime() {
  return (engine::Time::UnscaledTime() - startSessionTimeStamp) + currentPlayTime;
}

float SessionManager::TimeSinceQuit() {
  const int64_t pausedTicks = persistentData.DateTimeOnApplicationPausedLong;
  if (pausedTicks <= 0) return 0.0f;
  return static_cast<float>(
      engine::TimeSpan{dateTimeAtResumeSession.Ticks() - pausedTicks}.TotalSeconds());
}

float SessionManager::TimeSpentInBackground() {
  return std::max(0.0f, resumeSessionRealTimeStamp - persistentData.RealTimeWhenApplicationPaused);
}

void SessionManager::ResetStaticStateForTests() {
  applicationIsPaused = false;
  onApplicationEnteredBackground.Clear();
  onApplicationResumed.Clear();
  currentSessionStatus = GameSessionStatus::Unknown;
  previousSessionStatus = GameSessionStatus::Unknown;
  startSessionTimeStamp = 0.0f;
  persistentData = SessionManagerData{};
  resumeSessionRealTimeStamp = 0.0f;
  dateTimeAtResumeSession = engine::DateTime{};
  currentPlayTime = 0.0f;
}

void SessionManager::Awake() {
  persistentData = SessionManagerData{};
  persistentData.Load();
  applicationIsPaused = false;
  currentSessionStatus = GameSessionStatus::Loading;
  previousSessionStatus = persistentData.SessionStatusOnQuit;
  dateTimeAtResumeSession = TimeUtils::CurrentTime();
  // No resume stamp yet, so the time before this run never starts a new session here.
  UpdatePlayTime();
}

void SessionManager::OnApplicationPause(bool paused) {
  // One pass per stay away: a repeated report must not re-stamp the pause or count time twice.
  if (paused == applicationIsPaused) return;
  ApplyPause(paused);
}

void SessionManager::OnApplicationQuit() {
  // The engine reports the move to the background first; the quit itself only has to make
  // sure the store reaches disk.
  if (applicationIsPaused) {
    UserPrefs::Save();
    return;
  }
  ApplyPause(true);
}

void SessionManager::ApplyPause(bool paused) {
  applicationIsPaused = paused;
  if (paused) {
    persistentData.RealTimeWhenApplicationPaused = engine::Time::RealtimeSinceStartup();
    persistentData.DateTimeOnApplicationPausedLong = TimeUtils::CurrentTime().Ticks();
    // UpdatePlayTime below stores the status and marks the record.
  } else {
    // The overlay that covered the game is gone once we are back: return to what it covered.
    if (IsOverlayStatus(currentSessionStatus)) {
      std::swap(currentSessionStatus, previousSessionStatus);
    }
    resumeSessionRealTimeStamp = engine::Time::RealtimeSinceStartup();
    dateTimeAtResumeSession = TimeUtils::CurrentTime();
  }
  UpdatePlayTime();
  persistentData.Save();
  if (paused) {
    onApplicationEnteredBackground.Raise(currentSessionStatus);
    // After the handlers, so whatever they stored reaches disk too.
    UserPrefs::Save();
  } else {
    onApplicationResumed.Raise(currentSessionStatus);
  }
}

void SessionManager::UpdatePlayTime() {
  const float now = engine::Time::UnscaledTime();
  if (applicationIsPaused) {
    const float stretch = now - startSessionTimeStamp;
    persistentData.TotalPlayTime += stretch;
    currentPlayTime += stretch;
    persistentData.SessionStatusOnQuit = currentSessionStatus;
    persistentData.markForSaving();
  } else if (TimeSpentInBackground() > NEW_SESSION_AFTER_SECONDS) {
    currentPlayTime = 0.0f;
  }
  startSessionTimeStamp = now;
}

// The resource catalogue's loader of the session: always a new object, never a found one.
SessionManager* ResourceHandler::LoadSessionManager() {
  return engine::GameObject::Create("SessionManager")->AddComponent<SessionManager>();
}

}  // namespace game
