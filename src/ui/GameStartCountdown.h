#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The big three-two-one-go before a race or a duel. Each step's number rises, grows and fades
// in and out with one transition value; the outline goes with the text so a faded number leaves
// no dark ring behind.
class GameStartCountdown : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "GameStartCountdown";
  static constexpr float LEAD_IN_SECONDS = 0.5f;
  static constexpr float STEP_SECONDS_RACE = 0.8f;
  static constexpr float STEP_SECONDS_DUEL = 0.7f;
  static constexpr std::string_view GO = "GO!";

  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::Label> label;
  engine::Ref<engine::Outline> outline;

  void Awake() override;

  void SetText(std::string_view text);
  void SetTransition(float value);

  // Activates the countdown and plays its steps on game time: "3" and "2" only when
  // longCountdown, then "1" and "GO!". Each number raises the count event; "GO!" raises the go
  // event and calls onGo, where the run starts. At the end the countdown switches itself off.
  void Play(bool longCountdown, float stepSeconds, std::function<void()> onGo);
  // Cuts a running countdown short; onGo is not called.
  void Stop();
  bool IsPlaying() const { return sequence.IsActive(); }

  static constexpr auto Fields() { return std::make_tuple(); }

 private:
  void Finish();

  engine::Sequence sequence;
  float transition = 0;
};

}  // namespace game
