#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/Field.h"
#include "src/ui/UIButton.h"

namespace game {

// A ball shown as a button; its click goes to OnSelect only while the button is enabled.
class SphereDisplay : public UIButton {
 public:
  static constexpr std::string_view TYPE_NAME = "SphereDisplay";

  std::function<void()> OnSelect;
  // Where the ball sits; layout only.
  engine::Ref<engine::Transform> sphereContainer;

  void OnEnable() override;
  void OnDisable() override;
  void SetActions(std::function<void()> onSelect);
  void OnButton();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIButton::Fields(),
        std::make_tuple(engine::Field("sphereContainer", &SphereDisplay::sphereContainer)));
  }
};

}  // namespace game
