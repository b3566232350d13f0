#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// The out-of-balls window: a refill, and a restart that comes only after a pause (unscaled, so it
// also comes while the game is stopped) so the refill is seen first.
class ScreenNoSpheres : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenNoSpheres";

  std::function<void()> OnRefill;
  std::function<void()> OnRestart;
  engine::Ref<engine::Label> noBallsLabel;
  engine::Ref<engine::Label> continueLabel;
  engine::Ref<UIButton> buttonRefill;
  engine::Ref<engine::Label> buttonRefillLabel;
  engine::Ref<UIButton> buttonRestart;
  engine::Ref<engine::Label> buttonRestartLabel;
  engine::Tween tweenShowRestart;

  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;
  // A window hidden before the delay never shows its restart button.
  void Hide(bool instant) override;

  void SetActions(std::function<void()> onRefill, std::function<void()> onRestart);
  void ShowButtonRestart();
  void OnButtonRefill();
  void OnButtonRestart();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("noBallsLabel", &ScreenNoSpheres::noBallsLabel),
                        engine::Field("continueLabel", &ScreenNoSpheres::continueLabel),
                        engine::Field("buttonRefill", &ScreenNoSpheres::buttonRefill),
                        engine::Field("buttonRefillLabel", &ScreenNoSpheres::buttonRefillLabel),
                        engine::Field("buttonRestart", &ScreenNoSpheres::buttonRestart),
                        engine::Field("buttonRestartLabel", &ScreenNoSpheres::buttonRestartLabel)));
  }
};

}  // namespace game
