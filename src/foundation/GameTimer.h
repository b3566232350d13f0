#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

// Stopwatch of run times, play time and idle watchers. Requests are deferred: a start takes
// effect in the timer's next late update and a stop in its next update, and only then is the
// requester's callback called; callers rely on the callback, not on the state right after asking.
class GameTimer : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "GameTimer";

  enum class TimerState { hitlimit = -1, reset = 0, running = 1, paused = 2 };

  std::function<void()> OnTimerStarted;
  std::function<void()> OnTimerStopped;
  std::function<void(float)> OnTimerAlert;
  // One hour less one millisecond.
  float gameTimeLimit = 3599.999f;
  // Unscaled time: untouched by the time scale and its pauses; the idle watchers set it.
  bool useUnscaledTime = false;

  // A new scene object of that name carrying a new timer.
  static GameTimer* Create(std::string name);

  void StartTimer(std::function<void()> onStarted);
  void RestartTimer(std::function<void()> onStarted);
  void StopTimer(std::function<void()> onStopped);
  // Clears the time and the alert; waiting requests and their callbacks survive.
  void ResetTimer();
  void SetAlert(float time, std::function<void(float)> onAlert);
  void ResetAlert();
  void SetTime(float time);
  void SetTime(int timeInMilliseconds);

  // Elapsed seconds, capped at the limit and rounded half to even. Reading past the limit pins
  // the timer there (state hitlimit).
  float GetTime(int decimals);
  // Elapsed whole milliseconds, rounded once: 1.29 s gives 1290.
  int GetTime();
  void GetTime(int& minutes, int& seconds, int& hundreds);
  // "mm:ss.hh", each part at least two digits.
  std::string ToString();

  TimerState GetState() const { return sessionTimerState; }

  void DoStartTimer();
  void DoStopTimer();

  void Update() override;
  void LateUpdate() override;

 private:
  double currentTime() const;

  TimerState sessionTimerState = TimerState::reset;
  float sessionTimeKeep = 0;
  // The clock reading itself, kept in double so that a long-running application does not lose
  // milliseconds to float resolution.
  double sessionTimeStart = 0;
  bool doStartTimer = false;
  bool doStopTimer = false;
  bool alertActive = false;
  float alertTime = 0;
};

}  // namespace game
