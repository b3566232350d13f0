#pragma once

#include <string_view>
#include <tuple>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

// A selectable switch: a tap or a submit flips isOn; the check graphic shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  static constexpr std::string_view TYPE_NAME = "Toggle";

  Ref<Graphic> graphic;  // the check mark
  UiEvent<bool> onValueChanged;

  bool GetIsOn() const { return isOn; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool value);
  // For owners that show a setting they read: no event.
  void SetIsOnWithoutNotify(bool value);

  void OnEnable() override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        Selectable::Fields(),
        std::make_tuple(Field("isOn", &Toggle::isOn), Field("graphic", &Toggle::graphic)));
  }

 private:
  void Set(bool value, bool notify);
  void ShowGraphic();
  void Flip();

  bool isOn = true;
};

}  // namespace engine
