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

// The pick-a-game cards' popup over its station: a paid and a free claim, each button present
// only when its owner gave a callback for it.
class InPickGameCardsPopup : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "InPickGameCardsPopup";

  std::function<void()> OnClaim;
  std::function<void()> OnClaimFree;
  engine::Ref<UIButton> buttonClaim;
  engine::Ref<engine::Label> buttonClaimLabel;
  engine::Ref<UIButton> buttonClaimFree;
  engine::Ref<engine::Label> buttonClaimFreeLabel;

  void Init() override;
  void SetAction(std::function<void()> onClaim, std::function<void()> onClaimFree);

  static constexpr auto Fields() {
    using P = InPickGameCardsPopup;
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("buttonClaim", &P::buttonClaim),
                        engine::Field("buttonClaimLabel", &P::buttonClaimLabel),
                        engine::Field("buttonClaimFree", &P::buttonClaimFree),
                        engine::Field("buttonClaimFreeLabel", &P::buttonClaimFreeLabel)));
  }

 private:
  void OnButtonClaim();
  void OnButtonClaimFree();
};

}  // namespace game
