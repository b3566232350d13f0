#include "src/ui/UIHighlightAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void UIHighlightAnimation::Start() { Init(); }

void UIHighlightAnimation::OnDestroy() { animationSequence.Kill(false); }

void UIHighlightAnimation::RemapReferences(const engine::ReferenceMap& map) {
  (void)map;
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
  Reset();
}

void UIHighlightAnimation::FinishSequence(engine::Sequence sequence) {
  sequence.SetLoops(-1, engine::LoopType::Restart).SetTarget(this);
  sequence.Rewind();
  animationSequence = sequence;
}

// Exclamation.

void UIHExclamation::Init() {
  if (!image) image = GetComponent<engine::Image>();
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.AppendCallback([this] { SetTransitionValue(0); })
      .AppendInterval(BLINK_HALF)
      .AppendCallback([this] { SetTransitionValue(1); })
      .AppendInterval(BLINK_HALF);
  sequence.SetDelay(delay);
  FinishSequence(sequence);
}

void UIHExclamation::Reset() { SetTransitionValue(1); }

void UIHExclamation::SetTransitionValue(float value) {
  engine::Image* target = image.Get();
  if (!target) return;
  engine::Color color = target->GetColor();
  color.a = value;
  target->SetColor(color);
}

}  // namespace game
