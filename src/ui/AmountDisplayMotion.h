#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The motions the coins and tickets displays share, so both read alike: the value pulse, the
// count-up steps, the multiplier badge and the delayed hide.
namespace amount_display {

constexpr float PULSE_SECONDS = 0.25f;
constexpr float STEP_SECONDS = 0.1f;
constexpr int MAX_STEPS = 8;
constexpr float BADGE_SCALE = 5;
constexpr float BADGE_HALF_SECONDS = 0.25f;

// Jumps the label to scaleTo and eases it back to 1 over 0.25 s (out-cubic), replacing a running
// pulse. The tween belongs to the label's object.
engine::Tween Pulse(engine::Label& label, float scaleTo, engine::Tween& running);

// The value at step k of n from initial towards target: worked in single precision, rounded
// halves to even.
int StepValue(int initial, int target, int k, int n);

// After delay seconds, steps k = 1..n each call step(StepValue(...)) followed by a 0.1 s wait.
engine::Sequence CountUp(int initial, int target, int steps, float delay,
                         std::function<void(int)> step, engine::GameObject* owner);

// Puts the badge on with "{value}x" in colour at the point of area under the screen position,
// then grows it to 5 and back over 0.5 s while it flies to restPosition in the second half. The
// badge stays on afterwards.
engine::Sequence PlayBadge(engine::Label& badge, const engine::RectTransform& area,
                           const engine::Canvas* canvas, int value, const engine::Color& colour,
                           const engine::Vector2& screenPosition,
                           const engine::Vector3& restPosition);

// Calls hide after delay seconds of unscaled time, so a display hides on time while the game is
// paused.
engine::Tween DelayedHide(float delay, std::function<void()> hide, engine::GameObject* owner);

}  // namespace amount_display
}  // namespace game
