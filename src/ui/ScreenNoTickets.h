#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "src/ui/TicketsDisplay.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// Too few race tickets for a race: the tickets held, a claim of more for a rewarded ad, and a
// back button that appears late. Its captions are the layout's.
class ScreenNoTickets : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenNoTickets";

  std::function<void()> OnClaim;
  std::function<void()> OnBack;
  engine::Ref<engine::Label> noTicketsLabel;
  engine::Ref<TicketsDisplay> ticketsDisplay;
  engine::Ref<UIButton> buttonClaim;
  engine::Ref<engine::Label> buttonClaimLabel;
  engine::Ref<TicketsDisplay> buttonClaimTickets;
  engine::Ref<UIButton> buttonBack;
  engine::Ref<engine::Label> buttonBackLabel;
  // The back button's pending appearance; empty when none waits.
  engine::Tween tweenShowBack;

  void Init() override;
  using UIWindow::Show;
  // Hides the back button at once and shows it GameConfig::NOTHANKSDELAY unscaled seconds later.
  void Show(bool instant) override;
  // A hide before the delay ends keeps the back button from appearing.
  void Hide(bool instant) override;
  void SetActions(std::function<void()> onClaim, std::function<void()> onBack);
  void ShowButtonBack();

  void OnButtonClaim();
  void OnButtonBack();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("noTicketsLabel", &ScreenNoTickets::noTicketsLabel),
                        engine::Field("ticketsDisplay", &ScreenNoTickets::ticketsDisplay),
                        engine::Field("buttonClaim", &ScreenNoTickets::buttonClaim),
                        engine::Field("buttonClaimLabel", &ScreenNoTickets::buttonClaimLabel),
                        engine::Field("buttonClaimTickets", &ScreenNoTickets::buttonClaimTickets),
                        engine::Field("buttonBack", &ScreenNoTickets::buttonBack),
                        engine::Field("buttonBackLabel", &ScreenNoTickets::buttonBackLabel)));
  }
};

}  // namespace game
