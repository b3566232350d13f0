/*
 * Declares a window with a revive button and a continue button, a callback for each choice, and
 * the tween and two colours that belong to the revive button's fill. The owner hands over both
 * callbacks together through SetActions. Widget references and colours are listed in Fields next
 * to the base window's own entries, while the callbacks and the tween are run-time state and stay
 * out of that list.
 */
#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// One more try: the revive button's fill runs down over FILL_SECONDS of game time, and a player
// who lets it run out has declined.
class ScreenRevive : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenRevive";
  static constexpr float FILL_SECONDS = 5;

  std::function<void()> OnRevive;
  std::function<void()> OnContinue;
  engine::Ref<UIButton> buttonRevive;
  engine::Ref<engine::Image> buttonReviveFill;
  // Both defaults have full alpha, so enabled and disabled differ in brightness and not in
  // transparency.
  engine::Color buttonReviveFillColorEnabled{1, 1, 1, 1};
  engine::Color buttonReviveFillColorDisabled{0.5f, 0.5f, 0.5f, 1};
  engine::Ref<engine::Label> buttonReviveLabel;
  engine::Ref<UIButton> buttonContinue;
  engine::Ref<engine::Label> buttonContinueLabel;
  engine::Tween tweenFillButton;

  void Init() override;
  using UIWindow::Show;
  // Overriding one Show would hide the base's other overloads; the using-declaration above keeps
  // them callable on this type.
  void Show(bool instant) override;
  void Hide(bool instant) override;
  void Update() override;

  void SetActions(std::function<void()> onRevive, std::function<void()> onContinue);
  void SetFill(float value);
  void StopFill();
  void ShowButton();
  void OnButtonRevive();
  void OnButtonContinue();

  // Base entries come first, then this class's own. Names are paired with members by hand, so a
  // new reference needs its own entry.
  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("buttonRevive", &ScreenRevive::buttonRevive),
                        engine::Field("buttonReviveFill", &ScreenRevive::buttonReviveFill),
                        engine::Field("buttonReviveFillColorEnabled",
                                      &ScreenRevive::buttonReviveFillColorEnabled),
                        engine::Field("buttonReviveFillColorDisabled",
                                      &ScreenRevive::buttonReviveFillColorDisabled),
                        engine::Field("buttonReviveLabel", &ScreenRevive::buttonReviveLabel),
                        engine::Field("buttonContinue", &ScreenRevive::buttonContinue),
                        engine::Field("buttonContinueLabel", &ScreenRevive::buttonContinueLabel)));
  }
};

}  // namespace game
