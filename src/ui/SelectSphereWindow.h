/*
 * Declares a window that adds a close button to the base window's layout fields; Init connects the
 * button, and the owner's callback is read at the click, so setting it again replaces the earlier
 * one.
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

// The ball picker's frame; close hides it before telling its owner.
class SelectSphereWindow : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "SelectSphereWindow";

  std::function<void()> OnClose;
  engine::Ref<UIButton> buttonClose;

  void Init() override;
  void SetListeners(std::function<void()> onClose);
  void OnButtonClose();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("buttonClose", &SelectSphereWindow::buttonClose)));
  }
};

}  // namespace game
