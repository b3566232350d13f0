/*
 * Click and submit both end in Press, which checks that the button may act.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData& eventData) {
  Press();
  // Marked used even when Press raised nothing.
  eventData.Use();
}

}  // namespace engine
