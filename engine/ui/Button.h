#pragma once

#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A selectable that raises onClick when tapped (pressed and released over it with the left
// button or a finger) or submitted from the keyboard while selected, and only while it is active
// and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  static constexpr std::string_view TYPE_NAME = "Button";

  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

  static constexpr auto Fields() { return Selectable::Fields(); }

 private:
  void Press();
};

}  // namespace engine
