/*
 * Drives a two-layer ring through one tween sequence: the overlay fills, the object swells, the
 * overlay hands its value to the base image and the object shrinks back. The sequence is the only
 * running state, and each new fill or a disable kills it and restores the scale.
 */
#include "src/ui/widgets/SideButtonProgress.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

// The sequence is left out: its callbacks hold the other object's `this`, so a copy starts with
// none.
SideButtonProgress::SideButtonProgress(const SideButtonProgress& other)
    : engine::Component(other),
      imageProgress1(other.imageProgress1),
      imageProgress2(other.imageProgress2) {}

float SideButtonProgress::RingFill(float percent) {
  // Half progress gives 0.209 + 0.583 * 0.5 = 0.5005; values outside 0..1 stop at the ends of the
  // arc.
  return RING_START + RING_SPAN * std::clamp(percent, 0.0f, 1.0f);
}

void SideButtonProgress::SetFill1(float percent) {
  if (imageProgress1) imageProgress1->SetFillAmount(RingFill(percent));
}

void SideButtonProgress::SetFill2(float percent) {
  if (imageProgress2) imageProgress2->SetFillAmount(RingFill(percent));
}

void SideButtonProgress::SetScale(float scale) {
  GetTransform()->SetLocalScale(engine::Vector3(scale));
}

void SideButtonProgress::OnDisable() { StopAnimation(); }

void SideButtonProgress::StopAnimation() {
  sequence.Kill();
  sequence = engine::Sequence();
  SetScale(1);
}

void SideButtonProgress::SetFill(float percent, float fromPercent, float duration, float delay) {
  // Comes first so that an earlier sequence cannot go on writing fills and scale over the new
  // ones.
  StopAnimation();
  auto showOverlay = [this](bool state) {
    if (imageProgress2) imageProgress2->GetGameObject()->SetActive(state);
  };
  if (duration <= 0.001f) {
    SetFill1(percent);
    showOverlay(false);
    return;
  }
  SetFill1(fromPercent);
  showOverlay(true);
  SetFill2(0);
  auto scaleTween = [this](float from, float to, float seconds, engine::EaseType ease) {
    return engine::Tweens::To([from] { return from; }, [this](const float& s) { SetScale(s); }, to,
                              seconds)
        .SetEase(ease);
  };
  sequence = engine::Tweens::CreateSequence();
  sequence.SetLink(GetGameObject());
  if (delay > 0) sequence.AppendInterval(delay);
  sequence.Append(engine::Tweens::To([] { return 0.0f; }, [this](const float& p) { SetFill2(p); },
                                     percent, duration));
  sequence.Append(scaleTween(1, POP_SCALE, 0.1f, engine::EaseType::InSine));
  // At the top of the pop the base ring takes over the full value in the same callback that hides
  // the overlay.
  sequence.AppendCallback([this, percent, showOverlay] {
    showOverlay(false);
    SetFill1(percent);
  });
  sequence.Append(scaleTween(POP_SCALE, 1, 0.25f, engine::EaseType::OutSine));
}

}  // namespace game
