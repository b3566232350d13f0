#pragma once

#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIButtonToggle.h"
#include "src/ui/UIWindow.h"

namespace game {

// The one-to-N star rating. Submit and close both report the stars lit, 0 when none was chosen.
class ScreenRateUs : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenRateUs";

  std::function<void(int stars)> OnSubmit;
  engine::Ref<UIButton> buttonClose;
  engine::Ref<UIButton> buttonSubmit;
  // Left to right; star i reports i + 1.
  std::vector<engine::Ref<UIButtonToggle>> buttonStars;
  engine::Ref<engine::Label> labelTitle;
  engine::Ref<engine::Label> labelDescription;
  engine::Ref<engine::Label> labelThankYou;
  engine::Ref<engine::Label> labelContinue;
  int ratedStars = 0;

  ScreenRateUs() = default;
  // A copy holds its own parts and none of the original's callbacks.
  ScreenRateUs(const ScreenRateUs& other);

  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;

  void SetActions(std::function<void(int stars)> onSubmit);
  // star counts from 1 for the leftmost.
  void OnButtonStar(int star);
  void SetRatedStars(int count);
  void OnButtonSubmit();
  void OnButtonClose();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("buttonClose", &ScreenRateUs::buttonClose),
                        engine::Field("buttonSubmit", &ScreenRateUs::buttonSubmit),
                        engine::Field("buttonStars", &ScreenRateUs::buttonStars),
                        engine::Field("labelTitle", &ScreenRateUs::labelTitle),
                        engine::Field("labelDescription", &ScreenRateUs::labelDescription),
                        engine::Field("labelThankYou", &ScreenRateUs::labelThankYou),
                        engine::Field("labelContinue", &ScreenRateUs::labelContinue)));
  }

 private:
  void Report();
  // One per star, so a star's press knows its number.
  std::vector<int> starKeys;
};

}  // namespace game
