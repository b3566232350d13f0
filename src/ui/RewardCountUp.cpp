/*
 * Runs a reward label from one amount to another. Start tweens a 0..1 progress into the caller's
 * callback, Step turns a progress into the number on the label, and digits and soundValue carry
 * over from step to step.
 */
#include "src/ui/RewardCountUp.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/tween/Tweens.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/foundation/Utils.h"
#include "src/ui/ScreenParts.h"

namespace game::reward_count_up {

int Step(engine::Label* label, int from, int to, float v, int& digits, float& soundValue) {
  const double t = std::clamp(static_cast<double>(v), 0.0, 1.0);
  // nearbyint rounds halves to even in the default rounding mode.
  const int shown = static_cast<int>(std::nearbyint(from + (static_cast<double>(to) - from) * t));
  // Going from 99 to 100 changes the count from 2 to 3 and lays the row out again; a step that
  // keeps the count only sets the text.
  const int shownDigits = Utils::DigitsCount(shown);
  if (shownDigits != digits) {
    digits = shownDigits;
    screen_parts::SetTextAndRelayoutRow(label, std::to_string(shown));
  } else {
    screen_parts::SetText(label, std::to_string(shown));
  }
  if (v > soundValue + 0.1f) {
    UIPublicEvents::FireUICoinsAdded();
    soundValue = v;
  }
  return shown;
}

void CountUp::Start(int from, int target, float duration, engine::GameObject* link,
                    std::function<void(float)> step) {
  Stop();
  to = target;
  digits = Utils::DigitsCount(from);
  soundValue = 0;
  // The getter gives a constant 0, so the tweened value is the progress itself, not an amount.
  tween = engine::Tweens::To([] { return 0.0f; },
                             [step = std::move(step)](const float& v) { step(v); }, 1.0f, duration)
              .SetEase(engine::EaseType::Linear)
              .SetLink(link);
}

void CountUp::Stop() {
  if (tween.IsActive()) tween.Kill();
  tween = engine::Tween();
}

}  // namespace game::reward_count_up
