/*
 * Measures elapsed time as a kept total plus, while running, the distance from a start reading of
 * the engine clock. Nothing is added up per frame, so uneven frames cost no accuracy. Requests
 * only set flags: Update checks the alert and then carries out a stop, and LateUpdate carries out
 * a start. A stop and a start waiting in the same frame therefore run in that order, whichever was
 * asked for first.
 */
#include "src/foundation/GameTimer.h"

#include "engine/base/Text.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "src/foundation/FloatExtensions.h"
#include "src/foundation/TimeUtils.h"

namespace game {

GameTimer* GameTimer::Create(std::string name) {
  return engine::GameObject::Create(std::move(name))->AddComponent<GameTimer>();
}

// Start reading and current reading must come from the same clock, so choose useUnscaledTime
// before the timer runs.
double GameTimer::currentTime() const {
  const engine::TimeState& time = engine::Engine::Require().GetTime();
  return useUnscaledTime ? time.unscaledTime : time.CurrentTime();
}

// There is one callback slot: a second request before the late update replaces the first one's
// callback.
void GameTimer::StartTimer(std::function<void()> onStarted) {
  OnTimerStarted = std::move(onStarted);
  doStartTimer = true;
}

// The reset acts at once and also leads out of hitlimit, a state from which a plain start does not
// run the clock.
void GameTimer::RestartTimer(std::function<void()> onStarted) {
  ResetTimer();
  StartTimer(std::move(onStarted));
}

void GameTimer::StopTimer(std::function<void()> onStopped) {
  OnTimerStopped = std::move(onStopped);
  doStopTimer = true;
}

void GameTimer::ResetTimer() {
  sessionTimeKeep = 0;
  sessionTimeStart = 0;
  sessionTimerState = TimerState::reset;
  ResetAlert();
}

void GameTimer::SetAlert(float time, std::function<void(float)> onAlert) {
  OnTimerAlert = std::move(onAlert);
  alertTime = time;
  alertActive = true;
}

void GameTimer::ResetAlert() {
  alertActive = false;
  alertTime = 0;
  OnTimerAlert = nullptr;
}

void GameTimer::SetTime(float time) {
  sessionTimeKeep = time;
  // Moves the start reading to now; otherwise the time already run would be added to the new
  // value.
  if (sessionTimerState == TimerState::running) sessionTimeStart = currentTime();
}

void GameTimer::SetTime(int timeInMilliseconds) {
  SetTime(static_cast<float>(timeInMilliseconds / 1000.0));
}

float GameTimer::GetTime(int decimals) {
  double elapsed = sessionTimeKeep;
  if (sessionTimerState == TimerState::running) elapsed += currentTime() - sessionTimeStart;
  float value = static_cast<float>(elapsed);
  // Reading can change the state: past the limit, the timer stops counting here.
  if (value > gameTimeLimit) {
    sessionTimerState = TimerState::hitlimit;
    sessionTimeKeep = gameTimeLimit;
    value = gameTimeLimit;
  }
  return FloatExtensions::Round_(value, decimals);
}

int GameTimer::GetTime() {
  // Rounded, not truncated: the float nearest 1.29 is 1.28999996.
  const double elapsed = GetTime(3);
  return static_cast<int>(engine::Mathf::RoundToEven(elapsed * 1000.0));
}

void GameTimer::GetTime(int& minutes, int& seconds, int& hundreds) {
  // From the whole milliseconds, not from their float seconds: 1015 ms is exactly half a
  // hundredth and rounds to the even 1.02 s, while the float nearest 1.015 lies below the half.
  const auto hundredths = static_cast<int64_t>(engine::Mathf::RoundToEven(GetTime() / 10.0));
  TimeUtils::SplitHundredths(hundredths, minutes, seconds, hundreds);
}

std::string GameTimer::ToString() {
  int minutes = 0;
  int seconds = 0;
  int hundreds = 0;
  GetTime(minutes, seconds, hundreds);
  return engine::Text::Format("{0:D2}:{1:D2}.{2:D2}", minutes, seconds, hundreds);
}

// The callback runs even if the timer was already running or at its limit.
void GameTimer::DoStartTimer() {
  if (sessionTimerState == TimerState::reset || sessionTimerState == TimerState::paused) {
    sessionTimerState = TimerState::running;
    sessionTimeStart = currentTime();
  }
  // A copy, so that a callback may replace itself with a new request.
  if (auto callback = OnTimerStarted) callback();
}

void GameTimer::DoStopTimer() {
  if (sessionTimerState == TimerState::running) {
    sessionTimerState = TimerState::paused;
    // Folds the current stretch into the total: 10 s kept, started at 100 and stopped at 103.5
    // gives 13.5.
    sessionTimeKeep = static_cast<float>(sessionTimeKeep + (currentTime() - sessionTimeStart));
    if (sessionTimeKeep > gameTimeLimit) {
      sessionTimerState = TimerState::hitlimit;
      sessionTimeKeep = gameTimeLimit;
    }
  }
  if (auto callback = OnTimerStopped) callback();
}

void GameTimer::Update() {
  if (alertActive && GetTime(3) >= alertTime) {
    // Cleared before the callback, so that the callback can set a new alert.
    alertActive = false;
    if (auto callback = OnTimerAlert) callback(alertTime);
  }
  if (doStopTimer) {
    doStopTimer = false;
    DoStopTimer();
  }
}

void GameTimer::LateUpdate() {
  if (doStartTimer) {
    doStartTimer = false;
    DoStartTimer();
  }
}

}  // namespace game
