/*
 * Declares a popup that passes a press of its claim button to a callback supplied in code.
 */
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

// The slot machine's popup over its station in the level: one claim button.
class InGameSlotMachinePopup : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "InGameSlotMachinePopup";

  // Empty until SetAction is called, and replaced by each later call. It is not listed in Fields,
  // so it has to be set in code.
  std::function<void()> OnClaim;
  engine::Ref<UIButton> buttonClaim;
  // Only held here: the class's own methods never write its text.
  engine::Ref<engine::Label> buttonClaimLabel;

  void Init() override;
  void SetAction(std::function<void()> onClaim);

  static constexpr auto Fields() {
    using P = InGameSlotMachinePopup;
    return std::tuple_cat(UIItem::Fields(),
                          std::make_tuple(engine::Field("buttonClaim", &P::buttonClaim),
                                          engine::Field("buttonClaimLabel", &P::buttonClaimLabel)));
  }

 private:
  void OnButtonClaim();
};

}  // namespace game
