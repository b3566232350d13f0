#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"

namespace game {

// A label counting down to a moment in UTC. It follows the wall clock, not game time, so it keeps
// counting while the game is paused or away. The label reads "{prefix}1d 1h" for a day or more,
// "{prefix}1h 0m" for an hour or more, "{prefix}59:05" below that; at the end it reads
// "{prefix}-- : --" (or nothing with emptyStringOnFinish), stops and calls back once.
class TextTimer : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "TextTimer";
  static constexpr std::string_view IDLE_TEXT = "-- : --";

  engine::Ref<engine::Label> timeLabel;  // its own object's label when the template sets none
  std::string prefix;
  bool emptyStringOnFinish = false;
  engine::DateTime endTime{0, engine::DateTimeKind::Utc};
  bool timerRunning = false;
  std::function<void()> OnTimerComplete;

  void Awake() override;
  void Update() override;

  // A local end time is taken as the instant it names.
  void StartTimer(engine::DateTime end);
  void StartTimer(engine::TimeSpan duration);
  void StartTimer(float durationInSeconds);
  // The label keeps what it shows.
  void StopTimer() { timerRunning = false; }
  void SetAction(std::function<void()> callback) { OnTimerComplete = std::move(callback); }
  bool IsTimerRunning() const { return timerRunning; }

  // The running form of the label for a time left above zero.
  static std::string FormatRemaining(std::string_view prefix, engine::TimeSpan remaining);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("timeLabel", &TextTimer::timeLabel),
                           engine::Field("prefix", &TextTimer::prefix),
                           engine::Field("emptyStringOnFinish", &TextTimer::emptyStringOnFinish));
  }

 private:
  void Write(std::string text);
};

}  // namespace game
