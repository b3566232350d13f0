/*
 * Switches the skip button between its ad, free and free-card looks, and runs the looping card
 * animation. SetFree first ends the old idle, then sets the icons, and last tells the rewarded
 * button whether it is forced available. The idle is one endless sequence that moves the card
 * through SetFreeCardRotation and SetFreeCardScale.
 */
#include "src/ui/ButtonSkip.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/Localization.h"
#include "src/ui/RewardedAdButton.h"

namespace game {
namespace {

// The wiggle: from the resting angle through these, 0.1 s each.
constexpr float WIGGLE[] = {24, 8, 22, 10, 20, ButtonSkip::CARD_ANGLE};
constexpr float WIGGLE_STEP = 0.1f;
constexpr float LEAD_IN = 0.3f;
constexpr float REST = 1.2f;
constexpr float PULSE = 0.3f;

}  // namespace

// tweenIdle is left out and starts empty; a shared handle would let the copy's StopFreeCardIdle
// kill the original's animation.
ButtonSkip::ButtonSkip(const ButtonSkip& other)
    : UIButtonShine(other),
      iconPlay(other.iconPlay),
      iconFree(other.iconFree),
      iconFreeCard(other.iconFreeCard),
      label(other.label) {}

void ButtonSkip::Show(bool instant) {
  UIButtonShine::Show(instant);
  if (const Localization* texts = Localization::instance(); texts && label) {
    label->SetText(texts->txtSkip);
  }
}

void ButtonSkip::SetFree(bool isFree, bool freeCard) {
  StopFreeCardIdle();
  bool forced = isFree;
  // Free wins over the card: with both flags set the card is hidden and stays unused.
  if (!freeCard || isFree) {
    if (iconFreeCard) iconFreeCard->GetGameObject()->SetActive(false);
    if (iconFree) iconFree->SetActive(isFree);
    if (iconPlay) iconPlay->SetActive(!isFree);
  } else {
    if (iconFree) iconFree->SetActive(false);
    if (iconPlay) iconPlay->SetActive(true);
    if (iconFreeCard) iconFreeCard->GetGameObject()->SetActive(true);
    StartFreeCardIdle();
    forced = true;
  }
  if (auto* rewarded = GetComponent<RewardedAdButton>()) rewarded->forceAvailable = forced;
}

void ButtonSkip::SetFreeCardRotation(float degrees) {
  if (iconFreeCard) {
    iconFreeCard->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, 0, degrees));
  }
}

void ButtonSkip::SetFreeCardScale(float scale) {
  if (iconFreeCard) iconFreeCard->GetTransform()->SetLocalScale(engine::Vector3(scale));
}

void ButtonSkip::StartFreeCardIdle() {
  StopFreeCardIdle();
  if (!iconFreeCard) return;
  // The tween setters hold this reference and test it on each step, so they do nothing once it is
  // empty.
  const engine::Ref<ButtonSkip> self(this);
  auto rotate = [self](float from, float to) {
    // Each swing starts where the last one ended, read when its turn comes: From would show
    // its start at once, while the sequence is built.
    return engine::Tweens::To([from] { return from; },
                              [self](float degrees) {
                                if (self) self->SetFreeCardRotation(degrees);
                              },
                              to, WIGGLE_STEP)
        .SetEase(engine::EaseType::InOutSine);
  };
  auto scale = [self](float from, float to) {
    return engine::Tweens::To([from] { return from; },
                              [self](float value) {
                                if (self) self->SetFreeCardScale(value);
                              },
                              to, PULSE);
  };
  tweenIdle = engine::Tweens::CreateSequence();
  tweenIdle.AppendInterval(LEAD_IN);
  float from = CARD_ANGLE;
  // Six swings of 0.1 s chain end to start: 16 to 24, 24 to 8, and so on back to 16, so the loop
  // restarts without a jump.
  for (float to : WIGGLE) {
    tweenIdle.Append(rotate(from, to));
    from = to;
  }
  tweenIdle.AppendInterval(REST);
  // The pulse runs beside the wiggle: it grows from 0.3 s to 0.6 s and shrinks until 0.9 s, just
  // as the last swing ends. With the rest, one loop lasts 2.1 s.
  tweenIdle.Insert(LEAD_IN, scale(CARD_SCALE_LOW, CARD_SCALE_HIGH));
  tweenIdle.Insert(LEAD_IN + PULSE, scale(CARD_SCALE_HIGH, CARD_SCALE_LOW));
  tweenIdle.SetLoops(-1, engine::LoopType::Restart);
  tweenIdle.SetLink(GetGameObject());
}

void ButtonSkip::StopFreeCardIdle() {
  // The pose is reset only when an idle was active; otherwise the card keeps the rotation and
  // scale it has.
  if (!tweenIdle.IsActive()) return;
  tweenIdle.Kill();
  tweenIdle = engine::Sequence();
  SetFreeCardRotation(0);
  SetFreeCardScale(1);
}

}  // namespace game
