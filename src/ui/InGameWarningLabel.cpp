/*
 * Blinks a caption and then hides it, all in one alpha sequence. Show sets position, scale and
 * full alpha, then chains Fade tweens that write through SetAlpha.
 */
#include "src/ui/InGameWarningLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

void InGameWarningLabel::SetLabel(const std::string& text, const engine::Color& colour) {
  if (!label) return;
  label->SetText(text);
  label->SetColor(colour);
}

// Changes only the alpha and keeps the label's tint, so a blink never alters the colour from
// SetLabel.
void InGameWarningLabel::SetAlpha(float value) {
  if (label) {
    engine::Color colour = label->GetColor();
    colour.a = value;
    label->SetColor(colour);
  }
  if (outline) outline->SetEnabled(false);
}

engine::Tween InGameWarningLabel::Fade(float from, float to, float duration,
                                       engine::EaseType ease) {
  const engine::Ref<InGameWarningLabel> self(this);
  // Read when its turn in the sequence comes: From would show the start value at once.
  return engine::Tweens::To([from] { return from; },
                            [self](float a) {
                              if (self) self->SetAlpha(a);
                            },
                            to, duration)
      .SetEase(ease);
}

void InGameWarningLabel::Show(bool instant) {
  UIItem::Show(instant);
  if (engine::RectTransform* rect = rectTransform()) rect->SetAnchoredPosition({0, posY});
  GetTransform()->SetLocalScale(engine::Vector3(scale));
  SetAlpha(1);
  // The old sequence ends in a Hide, which would cut the new warning short if it kept running.
  seqAlpha.Kill();

  seqAlpha = engine::Tweens::CreateSequence();
  // Each fade starts at the value where the one before it ended, so alpha never jumps. With the
  // default durations, three blinks of 0.5 + 0.5 seconds and the last fade of 0.5 put the hide at
  // 3.5 seconds.
  for (int i = 0; i < BLINKS; ++i) {
    seqAlpha.Append(Fade(1, fadeTo, durationFadeOut, easeFadeOut));
    seqAlpha.Append(Fade(fadeTo, 1, durationFadeIn, easeFadeIn));
  }
  const engine::Ref<InGameWarningLabel> self(this);
  seqAlpha.Append(Fade(1, 0, durationFadeOut, easeFadeOut)).AppendCallback([self] {
    if (self) self->Hide(false);
  });
  seqAlpha.SetLink(GetGameObject());
}

}  // namespace game
