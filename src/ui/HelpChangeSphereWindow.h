#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// The hint that the ball can be changed; ok goes to its owner.
class HelpChangeSphereWindow : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "HelpChangeSphereWindow";

  std::function<void()> OnOk;
  engine::Ref<UIButton> buttonOk;

  void Init() override;
  void SetListeners(std::function<void()> onOk);
  void OnButtonOk();

  static constexpr auto Fields() {
    return std::tuple_cat(UIWindow::Fields(), std::make_tuple(engine::Field(
                                                  "buttonOk", &HelpChangeSphereWindow::buttonOk)));
  }
};

}  // namespace game
