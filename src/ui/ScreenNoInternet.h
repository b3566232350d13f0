#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// The goal-ball mode's notice that the network is gone. Continue closes it whether or not an
// owner listens; owners also assign OnContinue directly, none included.
class ScreenNoInternet : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenNoInternet";

  std::function<void()> OnContinue;
  engine::Ref<UIButton> buttonContinue;

  void Init() override;
  void SetActions(std::function<void()> onContinue);
  // Hides the window, then calls OnContinue.
  void OnButtonContinue();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("buttonContinue", &ScreenNoInternet::buttonContinue)));
  }
};

}  // namespace game
