/*
 * Builds tweens and sequences on the engine's tween library and hands each one back to the caller,
 * linked to a game object. Pulse also stores its tween in the caller's handle, which is how the
 * next pulse finds and stops it. CountUp takes its numbers from StepValue and passes them to a
 * callback, so it touches no label itself. No state is kept here between calls.
 */
#include "src/ui/AmountDisplayMotion.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"

namespace game::amount_display {

// The tween drives a pulse from 1 to 0 that maps to scale 1 + pulse * (scaleTo - 1): with scaleTo
// 1.5, a pulse of 0.5 gives 1.25. The old tween is killed first, or two would write the same
// scale.
engine::Tween Pulse(engine::Label& label, float scaleTo, engine::Tween& running) {
  running.Kill();
  engine::Transform* transform = label.GetTransform();
  const auto apply = [transform, scaleTo](float pulse) {
    const float s = 1 + engine::Mathf::Clamp(pulse, 0.0f, 1.0f) * (scaleTo - 1);
    transform->SetLocalScale({s, s, s});
  };
  // Sets the full size at once instead of waiting for the tween's first update.
  apply(1);
  running = engine::Tweens::To([] { return 1.0f; }, apply, 0.0f, PULSE_SECONDS)
                .SetEase(engine::EaseType::OutCubic)
                .SetLink(label.GetGameObject());
  return running;
}

int StepValue(int initial, int target, int k, int n) {
  // Both ends are converted before subtracting, so the difference can't overflow int. From 0 to 10
  // in 4 steps, k = 1 gives 2.5, which rounds to 2, and k = 4 gives 10. n must not be 0; CountUp's
  // loop calls this only with steps of 1 or more.
  const float diff = static_cast<float>(target) - static_cast<float>(initial);
  const float value =
      static_cast<float>(initial) + diff * static_cast<float>(k) / static_cast<float>(n);
  return engine::Mathf::RoundToInt(value);
}

engine::Sequence CountUp(int initial, int target, int steps, float delay,
                         std::function<void(int)> step, engine::GameObject* owner) {
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.SetLink(owner);
  sequence.AppendInterval(delay);
  for (int k = 1; k <= steps; ++k) {
    // Values are fixed while the sequence is built. With a delay of 0.5 and 3 steps, the calls
    // fall at 0.5, 0.6 and 0.7 s and the sequence ends at 0.8 s.
    const int value = StepValue(initial, target, k, steps);
    sequence.AppendCallback([step, value] { step(value); });
    sequence.AppendInterval(STEP_SECONDS);
  }
  sequence.Play();
  return sequence;
}

engine::Sequence PlayBadge(engine::Label& badge, const engine::RectTransform& area,
                           const engine::Canvas* canvas, int value, const engine::Color& colour,
                           const engine::Vector2& screenPosition,
                           const engine::Vector3& restPosition) {
  badge.GetGameObject()->SetActive(true);
  badge.SetText(std::to_string(value) + "x");
  badge.SetColor(colour);
  const engine::Canvas* top = canvas ? canvas->GetTopCanvas() : nullptr;
  // An overlay canvas has no camera in its screen-to-world conversion, so null is passed for it.
  const engine::Camera* camera = top && top->renderMode != engine::RenderMode::ScreenSpaceOverlay
                                     ? top->worldCamera.Get()
                                     : nullptr;
  engine::Transform* transform = badge.GetTransform();
  // A rectangle never laid out would put itself back at its anchors over the move below.
  badge.GetRectTransform()->ApplyLayout();
  // If the screen point doesn't map onto the area, the badge starts from where it already is.
  if (const auto at = engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
          area, screenPosition, camera)) {
    transform->SetPosition(*at);
  }
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.SetLink(badge.GetGameObject());
  sequence.Append(engine::Tweens::Scale(transform, BADGE_SCALE, BADGE_HALF_SECONDS)
                      .SetEase(engine::EaseType::OutSine));
  sequence.Append(
      engine::Tweens::Scale(transform, 1.0f, BADGE_HALF_SECONDS).SetEase(engine::EaseType::InSine));
  // Insert takes an absolute time, so the move runs alongside the shrink instead of after it.
  sequence.Insert(BADGE_HALF_SECONDS,
                  engine::Tweens::LocalMove(transform, restPosition, BADGE_HALF_SECONDS)
                      .SetEase(engine::EaseType::InSine));
  sequence.Play();
  return sequence;
}

engine::Tween DelayedHide(float delay, std::function<void()> hide, engine::GameObject* owner) {
  return engine::Tweens::DelayedCall(delay, std::move(hide), true).SetLink(owner);
}

}  // namespace game::amount_display
