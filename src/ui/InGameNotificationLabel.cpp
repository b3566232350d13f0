/*
 * Plays a caption's pop, rise and fade as three separate sequences that start together. Both kinds
 * of show go through Play, which sets the starting pose, drops the earlier sequences and builds
 * new ones. The scale sequence also ends the show by calling Hide, so the fade has to fit within
 * DURATION to be seen in full.
 */
#include "src/ui/InGameNotificationLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// Scale, rise and fade of both kinds of show.
constexpr float DURATION = 0.8f;

}  // namespace

void InGameNotificationLabel::SetLabel(const std::string& text, const engine::Color& colour) {
  if (!label) return;
  label->SetText(text);
  label->SetColor(colour);
}

// Rewrites only the alpha, so the tint given to SetLabel survives the fade. The outline goes off
// as soon as alpha is down to 0.9.
void InGameNotificationLabel::SetAlpha(float value) {
  if (label) {
    engine::Color colour = label->GetColor();
    colour.a = value;
    label->SetColor(colour);
  }
  if (outline) outline->SetEnabled(value > OUTLINE_FROM_ALPHA);
}

void InGameNotificationLabel::KillSequences() {
  seqScale.Kill();
  seqAlpha.Kill();
  seqPosition.Kill();
}

void InGameNotificationLabel::Show(bool instant) {
  UIItem::Show(instant);
  // The fade ends at 0.5 + 0.25 = 0.75 seconds, just before the hide at 0.8.
  Play({.from = {0, 250},
        .to = {0, 750},
        .fromScale = 0.3f,
        .toScale = 1,
        .alphaDelay = 0.5f,
        .alphaDuration = 0.25f});
}

// Show brings the item up and starts the ordinary motion. The second Play then replaces that
// motion and resets position, scale and alpha, so the order of the two calls matters.
void InGameNotificationLabel::ShowBig() {
  Show(false);
  Play({.from = {0, 0},
        .to = {0, 250},
        .fromScale = 0.3f,
        .toScale = 5,
        .alphaDelay = 0.2f,
        .alphaDuration = 0.5f});
}

void InGameNotificationLabel::Play(const Motion& motion) {
  engine::RectTransform* rect = rectTransform();
  engine::Transform* transform = GetTransform();
  if (rect) rect->SetAnchoredPosition(motion.from);
  transform->SetLocalScale(engine::Vector3(motion.fromScale));
  SetAlpha(1);
  // A scale sequence left over from the previous show would reach its callback and hide the new
  // text early.
  KillSequences();

  const engine::Ref<InGameNotificationLabel> self(this);
  engine::GameObject* owner = GetGameObject();
  seqScale = engine::Tweens::CreateSequence();
  seqScale
      .Append(engine::Tweens::Scale(transform, motion.toScale, DURATION)
                  .SetEase(engine::EaseType::OutSine))
      .AppendCallback([self] {
        if (self) self->Hide(false);
      });
  seqScale.SetLink(owner);

  seqAlpha = engine::Tweens::CreateSequence();
  // The getter returns a fixed 1 because Play has just set full alpha, which then holds through
  // the delay.
  seqAlpha.AppendInterval(motion.alphaDelay)
      .Append(engine::Tweens::To([] { return 1.0f; },
                                 [self](float a) {
                                   if (self) self->SetAlpha(a);
                                 },
                                 0.0f, motion.alphaDuration)
                  .SetEase(engine::EaseType::OutSine));
  seqAlpha.SetLink(owner);

  seqPosition = engine::Tweens::CreateSequence();
  // The tween starts from the anchored position set at the top of Play. Without a rect the
  // sequence stays empty, and the caption scales and fades in place.
  if (rect) {
    const engine::Ref<engine::RectTransform> at(rect);
    seqPosition.Append(
        engine::Tweens::To([at] { return at ? at->GetAnchoredPosition() : engine::Vector2(0, 0); },
                           [at](const engine::Vector2& p) {
                             if (at) at->SetAnchoredPosition(p);
                           },
                           motion.to, DURATION));
  }
  seqPosition.SetLink(owner);
}

}  // namespace game
