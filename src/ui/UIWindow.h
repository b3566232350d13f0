#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/core/ReferenceMap.h"
#include "engine/json/Field.h"
#include "engine/ui/UiEvent.h"
#include "src/foundation/WindowType.h"
#include "src/ui/UIItem.h"

namespace game {

class UIButton;

// An element that may sit on the window stack (registeredWindow): dialogs, notices, bubbles and
// full-screen screens. A registered window joins the stack when its show tween starts (after the
// show delay) or, shown instantly or without a transition, at once; it leaves the stack as soon
// as its hide is asked for. Opening and closing tweens raise the window interface events (their
// sounds); instant shows and hides raise none.
class UIWindow : public UIItem {
 public:
  using WindowType = ::game::WindowType;
  static constexpr std::string_view TYPE_NAME = "UIWindow";

  // After the close button or an outside tap closed the window.
  engine::UiEvent<> OnWindowClose;
  // When the window has finished showing (at once when shown instantly or without transition).
  engine::UiEvent<> OnWindowShown;
  WindowType type = WindowType::Unknown;
  bool registeredWindow = false;
  bool closeWithClickOutside = false;
  engine::Ref<UIButton> closeButton;

  void Init() override;
  using UIItem::Show;
  void Show(bool instant) override;
  void Hide(bool instant) override;
  // An animated hide, then OnWindowClose.
  void CloseWindow();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIItem::Fields(),
        // "type" names a template's component kind, so the window's kind is authored as
        // "windowType".
        std::make_tuple(engine::Field("windowType", &UIWindow::type),
                        engine::Field("registeredWindow", &UIWindow::registeredWindow),
                        engine::Field("closeWithClickOutside", &UIWindow::closeWithClickOutside),
                        engine::Field("closeButton", &UIWindow::closeButton)));
  }

 private:
  void OnShowStarted();
  void OnHideStarted();
  void OnShowFinished();
  void Register();
  void Deregister();
};

}  // namespace game
