#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// The offer to earn coins while away. Its owner hides it on continue.
class ScreenOEConsent : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenOEConsent";

  std::function<void()> OnContinue;
  engine::Ref<UIButton> buttonContinue;
  engine::Ref<engine::Label> labelTitle;
  engine::Ref<engine::Label> labelContinue;

  void Init() override;
  using UIWindow::Show;
  // Localises the title and the continue caption when a table exists.
  void Show(bool instant) override;
  void SetActions(std::function<void()> onContinue);

  void OnButtonContinue();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("buttonContinue", &ScreenOEConsent::buttonContinue),
                        engine::Field("labelTitle", &ScreenOEConsent::labelTitle),
                        engine::Field("labelContinue", &ScreenOEConsent::labelContinue)));
  }
};

}  // namespace game
