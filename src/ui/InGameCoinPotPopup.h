#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIItem.h"

namespace game {

// The coin pot's popup over its station in the level: the pot's coins and a claim button.
class InGameCoinPotPopup : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "InGameCoinPotPopup";

  std::function<void()> OnClaim;
  engine::Ref<engine::Label> coinsLabel;
  engine::Ref<UIButton> buttonClaim;
  engine::Ref<engine::Label> buttonClaimLabel;

  void Init() override;
  // "+<amount>", with the row around the label laid out again at once.
  void SetDetails(int coinsAmount);
  void SetAction(std::function<void()> onClaim);

  static constexpr auto Fields() {
    using P = InGameCoinPotPopup;
    return std::tuple_cat(UIItem::Fields(),
                          std::make_tuple(engine::Field("coinsLabel", &P::coinsLabel),
                                          engine::Field("buttonClaim", &P::buttonClaim),
                                          engine::Field("buttonClaimLabel", &P::buttonClaimLabel)));
  }

 private:
  void OnButtonClaim();
};

}  // namespace game
