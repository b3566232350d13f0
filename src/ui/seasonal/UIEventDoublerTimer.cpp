/*
 * Shows a doubler either with a countdown or as a plain label, and hides it once the countdown has
 * stopped. The Show overloads meet in ShowParts, which picks the labels and wires the timer's
 * action before StartTimer runs.
 */
#include "src/ui/seasonal/UIEventDoublerTimer.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {

void SetShown(engine::Component* part, bool state) {
  if (part) part->GetGameObject()->SetActive(state);
}

}  // namespace

void UIEventDoublerTimer::ShowParts(bool withTimer) {
  UIItem::Show(false);
  hasTimer = withTimer;
  SetShown(labelDoubleBig.Get(), !withTimer);
  SetShown(labelDoubleSmall.Get(), withTimer);
  SetShown(textTimer.Get(), withTimer);
  if (TextTimer* timer = textTimer.Get()) {
    if (withTimer) {
      // The action is kept by the timer, so it holds a Ref and checks it instead of relying on
      // this widget still being there.
      const engine::Ref<UIEventDoublerTimer> self = this;
      timer->SetAction([self] {
        if (UIEventDoublerTimer* widget = self.Get()) widget->OnTimerComplete();
      });
    } else {
      // Drops the action left by an earlier show with a countdown.
      timer->SetAction(nullptr);
    }
  }
}

void UIEventDoublerTimer::Show(const engine::DateTime& endTime) {
  ShowParts(true);
  if (TextTimer* timer = textTimer.Get()) timer->StartTimer(endTime);
}

void UIEventDoublerTimer::Show(engine::TimeSpan timeRemaining) {
  Show(engine::DateTime::UtcNow() + timeRemaining);
}

void UIEventDoublerTimer::ShowWithoutTimer() { ShowParts(false); }

void UIEventDoublerTimer::Hide(bool instant) {
  if (TextTimer* timer = textTimer.Get()) timer->StopTimer();
  UIItem::Hide(instant);
}

void UIEventDoublerTimer::OnTimerComplete() {
  const std::function<void()> callback = OnComplete;
  if (callback) callback();
}

void UIEventDoublerTimer::LateUpdate() {
  const TextTimer* timer = textTimer.Get();
  // Without hasTimer, the label-only form would hide at once, since its timer is not running.
  if (hasTimer && isVisible && timer && !timer->IsTimerRunning()) Hide(false);
}

}  // namespace game
