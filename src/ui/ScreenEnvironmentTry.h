#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// The menu's offer to try a world the player does not own, with the world's preview picture.
// The menu state reads `environment` back when try is pressed.
class ScreenEnvironmentTry : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenEnvironmentTry";

  std::function<void()> OnTry;
  std::function<void()> OnExit;
  engine::Ref<engine::Label> title;
  engine::Ref<UIButton> buttonTry;
  engine::Ref<engine::Label> buttonTryLabel;
  engine::Ref<UIButton> buttonExit;
  engine::Ref<engine::Label> buttonExitLabel;
  int environment = 0;
  engine::Ref<engine::Image> preview;

  ScreenEnvironmentTry() = default;
  // A copy holds its own parts and none of the original's callbacks.
  ScreenEnvironmentTry(const ScreenEnvironmentTry& other);

  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;

  void SetActions(std::function<void()> onExit, std::function<void()> onTry);
  // An id without a picture leaves the preview empty.
  void SetEnvironment(int environmentId);
  void OnButtonExit();
  void OnButtonTry();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("title", &ScreenEnvironmentTry::title),
                        engine::Field("buttonTry", &ScreenEnvironmentTry::buttonTry),
                        engine::Field("buttonTryLabel", &ScreenEnvironmentTry::buttonTryLabel),
                        engine::Field("buttonExit", &ScreenEnvironmentTry::buttonExit),
                        engine::Field("buttonExitLabel", &ScreenEnvironmentTry::buttonExitLabel),
                        engine::Field("environment", &ScreenEnvironmentTry::environment),
                        engine::Field("preview", &ScreenEnvironmentTry::preview)));
  }
};

}  // namespace game
