#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIItem.h"

namespace game {

// One world's card in the card list: its preview and, by its state, a selected line or the
// select, buy and try buttons. States apply at once, without transitions.
class UIEnvironmentItem : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "UIEnvironmentItem";
  using WorldAction = std::function<void(int environment)>;

  int environment = 0;
  engine::Ref<engine::Image> preview;
  engine::Ref<engine::Label> labelSelected;
  engine::Ref<UIButton> buttonSelect;
  engine::Ref<UIButton> buttonBuy;
  engine::Ref<UIButton> buttonTry;
  engine::Ref<engine::Image> gradient;
  engine::Ref<engine::Label> labelSelect;
  engine::Ref<engine::Label> labelCoins;
  engine::Ref<engine::Label> labelTry;
  WorldAction OnBuy;
  WorldAction OnTry;
  WorldAction OnSelect;

  UIEnvironmentItem() = default;
  // A copy holds its own parts and none of the original's callbacks.
  UIEnvironmentItem(const UIEnvironmentItem& other);

  void Init() override;
  void SetActions(WorldAction onSelect, WorldAction onBuy, WorldAction onTry);
  void OnButtonSelect();
  void OnButtonBuy();
  void OnButtonTry();

  void HideDetails();
  // The selected world.
  void SetSeleted();
  // Owned, not selected.
  void SetSelectable();
  // Not owned: buy can be pressed only with the coins; a world already tried shows the selected
  // line instead of try.
  void SetBuyable(int coins, bool haveCoins, bool isTried);

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("environment", &UIEnvironmentItem::environment),
                        engine::Field("preview", &UIEnvironmentItem::preview),
                        engine::Field("labelSelected", &UIEnvironmentItem::labelSelected),
                        engine::Field("buttonSelect", &UIEnvironmentItem::buttonSelect),
                        engine::Field("buttonBuy", &UIEnvironmentItem::buttonBuy),
                        engine::Field("buttonTry", &UIEnvironmentItem::buttonTry),
                        engine::Field("gradient", &UIEnvironmentItem::gradient),
                        engine::Field("labelSelect", &UIEnvironmentItem::labelSelect),
                        engine::Field("labelCoins", &UIEnvironmentItem::labelCoins),
                        engine::Field("labelTry", &UIEnvironmentItem::labelTry)));
  }

 private:
  void Apply(bool selectedLine, bool select, bool buy, bool tryIt);
};

}  // namespace game
