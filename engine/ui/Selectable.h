#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

// Base of the interactive widgets: tracks hover, press and selection, and tints its target
// graphic for the resulting state. A widget is interactable when its own flag is on and no
// canvas group above turns interaction off; a non-interactable widget shows the disabled tint and
// its subclasses ignore clicks, drags and keys.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  static constexpr std::string_view TYPE_NAME = "Selectable";

  enum class Transition { None = 0, ColorTint = 1 };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  // None leaves the target graphic's tint alone (buttons that show their state another way).
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;

  bool GetInteractable() const { return interactable; }
  void SetInteractable(bool value);
  bool IsInteractable() const;
  SelectionState CurrentSelectionState() const;

  // Makes this the event system's selected object.
  virtual void Select();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Follows changes of the canvas groups above, which do not notify.
  void Update() override;

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  static constexpr auto Fields() {
    return std::make_tuple(Field("interactable", &Selectable::interactable),
                           Field("transition", &Selectable::transition),
                           Field("colors", &Selectable::colors),
                           Field("targetGraphic", &Selectable::targetGraphic));
  }

 protected:
  bool IsPointerInside() const { return pointerInside; }
  bool IsPointerDown() const { return pointerDown; }
  bool HasSelection() const { return hasSelection; }
  // Applies the tint of the current state, at once or fading.
  void RefreshState(bool instant);
  virtual void DoStateTransition(SelectionState state, bool instant);

  bool interactable = true;

 private:
  bool pointerInside = false;
  bool pointerDown = false;
  bool hasSelection = false;
  SelectionState shownState = SelectionState::Normal;
  bool stateShown = false;
};

}  // namespace engine
