/*
 * Shows a ticket count with a pulse, a stepped count-up, a delayed hide and a multiplier badge.
 * SetValueAnimated starts the CountUp routine, whose sequence feeds each step back through
 * SetValue, so currentValue is both the latest amount and the start of the next count-up. Init
 * must run first, since it records the badge position and label size that later calls use.
 */
#include "src/ui/TicketsDisplay.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/AmountDisplayMotion.h"

namespace game {

namespace {

// Characters as the player sees them, not bytes, so a prefix with an accent counts once.
int CharacterCount(const std::string& text) {
  int count = 0;
  for (const char c : text) {
    // In UTF-8 the continuation bytes have the form 10xxxxxx; skipping them counts "é5", three
    // bytes long, as 2.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

void TicketsDisplay::Init() {
  UIItem::Init();
  if (!text) {
    engine::Log::Warning("[TicketsDisplay] " + GetGameObject()->GetName() +
                         ": no label; amounts are kept but not shown");
  }
  canvas = GetGameObject()->GetComponentInParent<engine::Canvas>();
  if (multiplier) multiplierPos = multiplier->GetTransform()->GetLocalPosition();
  if (text) initTextSize = text->GetRectTransform()->GetSizeDelta();
}

void TicketsDisplay::Show(bool instant) {
  UIItem::Show(instant);
  // A delayed hide still pending would hide the counter just shown.
  tweenDelay.Kill();
  tweenMultiplier.Kill();
}

void TicketsDisplay::Hide(bool instant) {
  UIItem::Hide(instant);
  HideMultiplier();
  StopRoutine(routine);
  tweenDelay.Kill();
}

void TicketsDisplay::Hide(float delay, bool instant) {
  if (delay <= 0.0001f) {
    Hide(instant);
    return;
  }
  tweenDelay.Kill();
  const engine::Ref<TicketsDisplay> self(this);
  tweenDelay = amount_display::DelayedHide(
      delay,
      [self, instant] {
        if (self) self->Hide(instant);
      },
      GetGameObject());
}

void TicketsDisplay::SetValue(int value, int maxValue) {
  // currentValue starts at -1, so a first value of 0 is still written, while a repeated value does
  // not pulse again.
  if (value == currentValue) return;
  if (text) {
    engine::RectTransform* rect = text->GetRectTransform();
    if (maxValue <= 0) {
      text->SetText(prefix + std::to_string(value));
      // Three characters, as in "x12", give 3 * 26 + 13 = 91.
      const float width =
          CHARACTER_WIDTH * static_cast<float>(CharacterCount(text->GetText())) + LABEL_MARGIN;
      rect->SetSizeDelta({width, initTextSize.y});
    } else {
      text->SetText(std::to_string(value) + "/" + std::to_string(maxValue));
      rect->SetSizeDelta(initTextSize);
    }
    amount_display::Pulse(*text, scaleTo, tweenScale);
  }
  // Kept even without a label, so the next count-up starts from the right amount.
  currentValue = value;
}

void TicketsDisplay::SetValueAnimated(int value, int maxValue, float delay) {
  StopRoutine(routine);
  if (!GetGameObject()->IsActiveInHierarchy()) return;
  routine = StartRoutine(CountUp(value, maxValue, delay));
}

engine::Routine TicketsDisplay::CountUp(int value, int maxValue, float delay) {
  // The comparison uses the value as it stands three frames later. An earlier count-up runs on
  // during the wait and is killed only afterwards, so the new one starts from the step it had
  // reached.
  for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
  if (currentValue == value) co_return;
  animationSeq.Kill();
  const engine::Ref<TicketsDisplay> self(this);
  animationSeq = amount_display::CountUp(
      currentValue, value, amount_display::MAX_STEPS, delay,
      [self, maxValue](int step) {
        if (self) self->SetValue(step, maxValue);
      },
      GetGameObject());
}

void TicketsDisplay::ShowMultiplier(int value, const engine::Color& colour,
                                    const engine::Vector2& screenPosition) {
  tweenMultiplier.Kill();
  if (!multiplier) return;
  tweenMultiplier = amount_display::PlayBadge(*multiplier, *rectTransform(), canvas.Get(), value,
                                              colour, screenPosition, multiplierPos);
}

void TicketsDisplay::HideMultiplier() {
  if (multiplier) multiplier->GetGameObject()->SetActive(false);
}

}  // namespace game
