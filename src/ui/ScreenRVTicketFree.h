/*
 * Declares the gift window, whose owner sets the amount and the claim callback; a press on the
 * button reaches that callback through OnButtonClaim.
 */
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

// The free skip-ticket gift: the amount and one claim button.
class ScreenRVTicketFree : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenRVTicketFree";

  std::function<void()> OnClaim;
  engine::Ref<engine::Label> amountLabel;
  engine::Ref<UIButton> buttonClaim;
  engine::Ref<engine::Label> buttonClaimLabel;

  void Init() override;
  // Replaces the earlier callback; an empty one makes the claim button do nothing.
  void SetActions(std::function<void()> onClaim);
  // "+" and the amount.
  void SetAmount(int amount);

  void OnButtonClaim();

  // OnClaim is not in the table, so it has to be given through SetActions.
  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("amountLabel", &ScreenRVTicketFree::amountLabel),
                        engine::Field("buttonClaim", &ScreenRVTicketFree::buttonClaim),
                        engine::Field("buttonClaimLabel", &ScreenRVTicketFree::buttonClaimLabel)));
  }
};

}  // namespace game
