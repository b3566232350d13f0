/*
 * Counts a label down to a stored end time. The StartTimer overloads all lead to the DateTime one,
 * which only sets the end and the running flag. Update then works out the time left from the
 * current time, so skipped frames cause no drift.
 */
#include "src/ui/TextTimer.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "src/foundation/TimeUtils.h"

namespace game {

void TextTimer::Awake() {
  if (!timeLabel) timeLabel = GetComponent<engine::Label>();
  if (!timeLabel) {
    engine::Log::Warning("[TextTimer] " + GetGameObject()->GetName() +
                         ": no label to write; the timer still runs and calls back");
  }
  Write(std::string(IDLE_TEXT));
}

void TextTimer::Update() {
  if (!timerRunning) return;
  const engine::TimeSpan remaining = endTime - TimeUtils::CurrentTime();
  // An end that is now or already past goes straight to the finish, so a zero duration completes
  // on the next Update.
  if (remaining.ticks > 0) {
    Write(FormatRemaining(prefix, remaining));
    return;
  }
  Write(emptyStringOnFinish ? std::string() : prefix + std::string(IDLE_TEXT));
  // The flag drops before the callback runs, so a callback that starts the timer again is not
  // undone.
  timerRunning = false;
  if (OnTimerComplete) OnTimerComplete();
}

void TextTimer::StartTimer(engine::DateTime end) {
  endTime = end.Kind() == engine::DateTimeKind::Local ? end.ToUniversalTime() : end;
  timerRunning = true;
}

void TextTimer::StartTimer(engine::TimeSpan duration) {
  StartTimer(TimeUtils::CurrentTime() + duration);
}

void TextTimer::StartTimer(float durationInSeconds) {
  StartTimer(engine::TimeSpan::FromSeconds(durationInSeconds));
}

std::string TextTimer::FormatRemaining(std::string_view prefix, engine::TimeSpan remaining) {
  char buffer[64];
  // Smaller units are cut, not rounded: 25 hours 59 minutes reads "1d 1h".
  if (remaining.Days() >= 1) {
    std::snprintf(buffer, sizeof buffer, "%dd %dh", remaining.Days(), remaining.Hours());
  } else if (remaining.Hours() >= 1) {
    std::snprintf(buffer, sizeof buffer, "%dh %dm", remaining.Hours(), remaining.Minutes());
  } else {
    std::snprintf(buffer, sizeof buffer, "%d:%02d", remaining.Minutes(), remaining.Seconds());
  }
  return std::string(prefix) + buffer;
}

void TextTimer::Write(std::string text) {
  if (timeLabel) timeLabel->SetText(std::move(text));
}

}  // namespace game
