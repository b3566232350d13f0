#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIItem.h"
#include "src/ui/UIRoadTripDoublerTimer.h"

namespace game {

// The collection event's panel in the garage and the worlds screens. The screens clear it with
// HideButtons and then hide the panel itself.
class UISeasonShopDetailsContainer : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "UISeasonShopDetailsContainer";

  // Each may be none in a layout.
  engine::Ref<UIButton> buttonClaim;
  engine::Ref<UIButton> buttonExit;
  engine::Ref<UIRoadTripDoublerTimer> doublerTimer;

  // Hides the claim and exit buttons and the doubler countdown, each that the layout has.
  void HideButtons();

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("buttonClaim", &UISeasonShopDetailsContainer::buttonClaim),
        engine::Field("buttonExit", &UISeasonShopDetailsContainer::buttonExit),
        engine::Field("doublerTimer", &UISeasonShopDetailsContainer::doublerTimer));
  }
};

}  // namespace game
