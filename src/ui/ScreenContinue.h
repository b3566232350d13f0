/*
 * Declares a window whose single button passes its press on to one stored callback.
 */
#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// A notice with one continue button; its message is the layout's.
class ScreenContinue : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenContinue";

  std::function<void()> OnContinue;
  engine::Ref<UIButton> buttonContinue;

  void Init() override;
  void SetActions(std::function<void()> onContinue);

  void OnButtonContinue();

  // Joins the parent's tuple with this class's own; without UIWindow::Fields() the inherited
  // entries would be missing from the list.
  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("buttonContinue", &ScreenContinue::buttonContinue)));
  }
};

}  // namespace game
