#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// The notice that consent could not be given; ok only closes it.
class ConsentErrorWindow : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ConsentErrorWindow";

  engine::Ref<UIButton> buttonOk;

  void Init() override;
  void OnButtonOk();

  static constexpr auto Fields() {
    return std::tuple_cat(UIWindow::Fields(), std::make_tuple(engine::Field(
                                                  "buttonOk", &ConsentErrorWindow::buttonOk)));
  }
};

}  // namespace game
