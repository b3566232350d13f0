/*
 * Keeps an on/off value and mirrors it in the alpha of a check graphic. Clicks and submits pass
 * through Flip into the same Set that code uses, where an unchanged value returns early, so
 * listeners hear only real changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
  if (isOn == value) return;
  isOn = value;
  ShowGraphic();
  // Raised last, so a listener that reads the toggle finds the new value and the graphic already
  // told of it.
  if (notify) onValueChanged.Raise(isOn);
}

void Toggle::ShowGraphic() {
  // Alpha, not activation: the check keeps its place in layouts and its own tint.
  if (Graphic* check = graphic.Get()) check->CrossFadeAlpha(isOn ? 1 : 0, 0, true);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // Brings the graphic in line with a value that did not come through Set, such as the initial
  // one.
  ShowGraphic();
}

void Toggle::Flip() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Flip();
}

void Toggle::OnSubmit(BaseEventData& eventData) {
  Flip();
  eventData.Use();
}

}  // namespace engine
