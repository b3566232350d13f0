/*
 * Switches a badge between its countdown texts and its ended text by asking the timer for its
 * state every LateUpdate, so no end callback is needed.
 */
#include "src/ui/seasonal/UIEventBadge.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {

void SetShown(engine::Component* part, bool state) {
  // Skips SetActive when nothing changes, because this runs every frame.
  if (part && part->GetGameObject()->IsActiveSelf() != state)
    part->GetGameObject()->SetActive(state);
}

}  // namespace

void UIEventBadge::Show(const engine::DateTime& endTime) {
  UIItem::Show(false);
  if (TextTimer* timer = textTimer.Get()) timer->StartTimer(endTime);
  UpdateTexts();
}

void UIEventBadge::UpdateTexts() {
  const TextTimer* timer = textTimer.Get();
  const bool running = timer && timer->IsTimerRunning();
  SetShown(timerDescription.Get(), running);
  SetShown(textTimer.Get(), running);
  SetShown(noTimerDescription.Get(), !running);
}

}  // namespace game
