/*
 * Shows an amount and changes it either at once or by counting up. SetValueAnimated starts a
 * routine that waits and then builds a sequence, whose every step goes through SetValue and raises
 * an event. currentValue is the shared state: it decides whether a change is needed and where the
 * next count starts.
 */
#include "src/ui/CoinsDisplay.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/ui/AmountDisplayMotion.h"
#include "src/ui/UI.h"

namespace game {

void CoinsDisplay::Init() {
  UIItem::Init();
  if (!text) {
    engine::Log::Warning("[CoinsDisplay] " + GetGameObject()->GetName() +
                         ": no label; amounts are kept but not shown");
  }
  canvas = GetGameObject()->GetComponentInParent<engine::Canvas>();
  // The rest position is taken once here, before PlayBadge is first given it as the badge's
  // destination.
  if (multiplier) multiplierPos = multiplier->GetTransform()->GetLocalPosition();
}

void CoinsDisplay::Show(bool instant) {
  UIItem::Show(instant);
  // Cancels a pending delayed hide, which would otherwise close the display after it was shown
  // again.
  tweenDelay.Kill();
  tweenMultiplier.Kill();
}

void CoinsDisplay::Hide(bool instant) {
  UIItem::Hide(instant);
  HideMultiplier();
  StopRoutine(routine);
  tweenDelay.Kill();
}

void CoinsDisplay::Hide(float delay, bool instant) {
  if (delay <= 0.0001f) {
    Hide(instant);
    return;
  }
  tweenDelay.Kill();
  // The callback may run after this component is gone, so it holds a Ref and tests it instead of
  // using `this`.
  const engine::Ref<CoinsDisplay> self(this);
  tweenDelay = amount_display::DelayedHide(
      delay,
      [self, instant] {
        if (self) self->Hide(instant);
      },
      GetGameObject());
}

void CoinsDisplay::SetValue(int value) {
  // An equal amount causes no pulse. Starting at -1 lets a first amount of 0 still count as a
  // change.
  if (value == currentValue) return;
  if (text) {
    text->SetText(prefix + UI::FormatHighAmount(value));
    amount_display::Pulse(*text, scaleTo, tweenScale);
  }
  currentValue = value;
}

void CoinsDisplay::SetValueAnimated(int value, float delay) {
  StopRoutine(routine);
  if (!GetGameObject()->IsActiveInHierarchy()) return;
  routine = StartRoutine(CountUp(value, delay));
}

engine::Routine CoinsDisplay::CountUp(int value, float delay) {
  for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
  if (currentValue == value) co_return;
  animationSeq.Kill();
  // Read after the wait, so amounts set during those frames become the starting point.
  const int initial = currentValue;
  // Differences beyond the int range are still counted in at most eight steps.
  const long long diff = static_cast<long long>(value) - initial;
  // Small differences take one step per unit: 100 to 103 takes 3 steps, while 100 to 500 is held
  // to MAX_STEPS.
  const int steps =
      static_cast<int>(std::min<long long>(std::llabs(diff), amount_display::MAX_STEPS));
  const engine::Ref<CoinsDisplay> self(this);
  animationSeq = amount_display::CountUp(
      initial, value, steps, delay,
      [self](int step) {
        if (!self) return;
        self->SetValue(step);
        if (self->isTicket) {
          UIPublicEvents::FireUITicketsAdded();
        } else {
          UIPublicEvents::FireUICoinsAdded();
        }
      },
      GetGameObject());
}

void CoinsDisplay::ShowMultiplier(int value, const engine::Color& colour,
                                  const engine::Vector2& screenPosition) {
  tweenMultiplier.Kill();
  if (!multiplier) return;
  tweenMultiplier = amount_display::PlayBadge(*multiplier, *rectTransform(), canvas.Get(), value,
                                              colour, screenPosition, multiplierPos);
}

void CoinsDisplay::HideMultiplier() {
  if (multiplier) multiplier->GetGameObject()->SetActive(false);
}

}  // namespace game
