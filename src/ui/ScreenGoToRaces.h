#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"
#include "src/ui/TicketsDisplay.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// The small window that points the player to the tournament: the tickets held and what entering
// costs.
class ScreenGoToRaces : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenGoToRaces";

  std::function<void()> OnClaim;
  engine::Ref<TicketsDisplay> ticketsDisplay;
  engine::Ref<engine::Label> amountLabel;
  engine::Ref<UIButton> buttonClaim;
  engine::Ref<engine::Label> buttonClaimLabel;

  ScreenGoToRaces() = default;
  // A copy holds its own parts and none of the original's callbacks.
  ScreenGoToRaces(const ScreenGoToRaces& other);

  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;

  void SetActions(std::function<void()> onClaim);
  void SetDetails(int ticketCost, int totalTickets, int maxTickets);
  void OnButtonClaim();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("ticketsDisplay", &ScreenGoToRaces::ticketsDisplay),
                        engine::Field("amountLabel", &ScreenGoToRaces::amountLabel),
                        engine::Field("buttonClaim", &ScreenGoToRaces::buttonClaim),
                        engine::Field("buttonClaimLabel", &ScreenGoToRaces::buttonClaimLabel)));
  }
};

}  // namespace game
