/*
 * Builds looping tween sequences and runs or rewinds them on request. Start calls the subclass's
 * Init, which assembles a sequence and hands it to FinishSequence; after that Play and Stop switch
 * between running and rewound, with isPlaying making repeated calls harmless. A Play that comes
 * before the sequence exists does nothing and is not remembered.
 */
#include "src/ui/UIHighlightAnimation.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void UIHighlightAnimation::Start() { Init(); }

// The sequence's callbacks capture this, so it must not outlive the component.
void UIHighlightAnimation::OnDestroy() { animationSequence.Kill(false); }

void UIHighlightAnimation::RemapReferences(const engine::ReferenceMap& map) {
  (void)map;
  // The copied handle would refer to the original's sequence. It is dropped, not killed, so the
  // original's goes on.
  animationSequence = engine::Sequence();
  isPlaying = false;
}

void UIHighlightAnimation::Play() {
  if (isPlaying || !animationSequence.IsActive()) return;
  isPlaying = true;
  animationSequence.Play();
}

void UIHighlightAnimation::Stop() {
  if (!isPlaying) return;
  isPlaying = false;
  animationSequence.Rewind();
  // Reset comes after the rewind so that the resting look wins over anything the rewind writes.
  Reset();
}

void UIHighlightAnimation::FinishSequence(engine::Sequence sequence) {
  sequence.SetLoops(-1, engine::LoopType::Restart).SetTarget(this);
  sequence.Rewind();
  animationSequence = sequence;
}

// Button pulse.

engine::Transform* UIHButton::Target() const {
  UIButton* pulsed = button.Get();
  return pulsed ? pulsed->GetTransform() : nullptr;
}

void UIHButton::Init() {
  engine::Transform* target = Target();
  if (!target) {
    engine::Log::Warning("[UIHButton] " + GetGameObject()->GetName() + " has no button to pulse");
    return;
  }
  // Read before the sequence is built, because building it already changes the button's scale.
  initialScale = target->GetLocalScale();
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  // One cycle lasts 0.2 + 0.5 + 0.1 = 0.8 s.
  sequence.AppendCallback([this] { SetTransitionValue(0); })
      .AppendInterval(REST_BEFORE)
      .AppendCallback([this] { SetTransitionValue(1); })
      .Append(engine::Tweens::To([this] { return value; },
                                 [this](float v) { SetTransitionValue(v); }, 0.0f, RETURN)
                  .From(1.0f)
                  .SetEase(engine::EaseType::OutCubic))
      .AppendInterval(REST_AFTER);
  FinishSequence(sequence);
  // The return's start value shows as soon as it is built; at rest the button keeps its scale.
  Reset();
}

void UIHButton::Reset() {
  if (engine::Transform* target = Target()) target->SetLocalScale(initialScale);
}

void UIHButton::SetTransitionValue(float v) {
  value = v;
  engine::Transform* target = Target();
  if (!target) return;
  // Blends from the initial scale to scaleTo: with 1 and 1.2, a value of 0.5 gives 1.1. The clamp
  // keeps the scale between the two.
  target->SetLocalScale(initialScale + (scaleTo - initialScale) * std::clamp(v, 0.0f, 1.0f));
}

// Exclamation.

void UIHExclamation::Init() {
  if (!image) image = GetComponent<engine::Image>();
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.AppendCallback([this] { SetTransitionValue(0); })
      .AppendInterval(BLINK_HALF)
      .AppendCallback([this] { SetTransitionValue(1); })
      .AppendInterval(BLINK_HALF);
  // Set as a delay on the sequence, not as an interval inside it, so it is not part of the 1.2 s
  // blink cycle.
  sequence.SetDelay(delay);
  FinishSequence(sequence);
}

// At rest the image has alpha 1, whatever alpha it had before.
void UIHExclamation::Reset() { SetTransitionValue(1); }

void UIHExclamation::SetTransitionValue(float value) {
  engine::Image* target = image.Get();
  if (!target) return;
  engine::Color color = target->GetColor();
  color.a = value;
  target->SetColor(color);
}

}  // namespace game
