/*
 * Shows or hides the crosses over the slots, at once or after a delay. One tween holds the pending
 * change, and both a new request and Hide cancel it.
 */
#include "src/ui/InGameSpheres.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void InGameSpheres::SetOccupiedSlots(int count, float delay) {
  // Cancelled even when the new change is immediate, or an older delayed count would overwrite it
  // later.
  tween.Kill();
  tween = engine::Tween();
  if (delay < MIN_DELAY) {
    ApplyOccupiedSlots(count);
    return;
  }
  const engine::Ref<InGameSpheres> self(this);
  tween = engine::Tweens::DelayedCall(
      delay,
      [self, count] {
        if (self) self->ApplyOccupiedSlots(count);
      },
      true);
  tween.SetLink(GetGameObject());
}

void InGameSpheres::ApplyOccupiedSlots(int count) {
  for (size_t i = 0; i < slotsX.size(); ++i) {
    if (!slotsX[i]) continue;
    // With count 2 and three slots, only the last shows its cross. The cast keeps the comparison
    // signed, so a negative count crosses every slot.
    slotsX[i]->GetGameObject()->SetActive(static_cast<int>(i) >= count);
  }
}

void InGameSpheres::Hide(bool instant) {
  tween.Kill();
  tween = engine::Tween();
  UIButton::Hide(instant);
}

}  // namespace game
