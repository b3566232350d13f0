/*
 * Pointer and selection events set three flags, which together with interactability are reduced to
 * one state, and that state picks the tint faded onto the target graphic. The handlers change a
 * flag and call RefreshState, which remembers the state it showed. Update compares this with the
 * current state, so a change that arrives without an event is still drawn. DoStateTransition is
 * virtual, so a subclass can show the states differently and keep the tracking.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Selectable::Awake() {
  // A graphic assigned beforehand takes precedence over the one on this object.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
  if (interactable == value) return;
  interactable = value;
  // A widget switched off must not stay selected, or keys would still reach it.
  if (!value) {
    EventSystem* system = EventSystem::Current();
    // The selection is cleared only if this object holds it, and not from within another selection
    // change.
    if (system && system->GetCurrentSelectedGameObject() == GetGameObject() &&
        !system->AlreadySelecting()) {
      system->SetSelectedGameObject(nullptr);
    }
  }
  RefreshState(false);
}

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::EffectiveInteractable(GetGameObject());
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
  // The order sets the priority: a widget that is selected and hovered shows Selected, and while
  // held down it shows Pressed.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown) return SelectionState::Pressed;
  if (hasSelection) return SelectionState::Selected;
  if (pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  EventSystem* system = EventSystem::Current();
  if (!system || system->AlreadySelecting()) return;
  system->SetSelectedGameObject(GetGameObject());
}

void Selectable::OnEnable() {
  EventSystem* system = EventSystem::Current();
  // OnDisable cleared the flag, so it is read again from the event system instead of waiting for
  // an OnSelect.
  hasSelection = system && system->GetCurrentSelectedGameObject() == GetGameObject();
  RefreshState(true);
}

void Selectable::OnDisable() {
  pointerInside = false;
  pointerDown = false;
  hasSelection = false;
  stateShown = false;
  // Called directly because RefreshState does nothing for a component that is not active and
  // enabled.
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
  if (!stateShown || CurrentSelectionState() != shownState) RefreshState(false);
}

void Selectable::RefreshState(bool instant) {
  if (!IsActiveAndEnabled()) return;
  shownState = CurrentSelectionState();
  stateShown = true;
  DoStateTransition(shownState, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (transition != Transition::ColorTint) return;
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) return;
  Color tint = colors.normalColor;
  switch (state) {
    case SelectionState::Normal:
      tint = colors.normalColor;
      break;
    case SelectionState::Highlighted:
      tint = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = colors.pressedColor;
      break;
    case SelectionState::Selected:
      tint = colors.selectedColor;
      break;
    case SelectionState::Disabled:
      tint = colors.disabledColor;
      break;
  }
  graphic->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0 : colors.fadeDuration, true,
                          true);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside = true;
  RefreshState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside = false;
  RefreshState(false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) {
    EventSystem* system = eventData.GetEventSystem();
    if (system && !system->AlreadySelecting()) {
      system->SetSelectedGameObject(GetGameObject(), eventData);
    }
  }
  // Set even when the widget is not interactable, so one that becomes interactable while held
  // shows Pressed.
  pointerDown = true;
  RefreshState(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown = false;
  RefreshState(false);
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection = true;
  RefreshState(false);
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection = false;
  RefreshState(false);
}

}  // namespace engine
