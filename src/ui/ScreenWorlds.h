#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIItem.h"
#include "src/ui/UISeasonShopDetailsContainer.h"

namespace game {

// The worlds browser over the level shown in the world on show: previous, next and back, and one
// action area (select, unlock with its price, try, or the collection event's panel). The worlds
// state clears the area with HideButtons and shows what fits the world. Every button is optional
// except what ShowUnlock and Show use, which Init checks.
class ScreenWorlds : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenWorlds";

  std::function<void()> OnPrev;
  std::function<void()> OnNext;
  std::function<void()> OnExit;
  std::function<void()> OnSelect;
  std::function<void()> OnUnlock;
  std::function<void()> OnTry;
  engine::Ref<UIButton> buttonPrev;
  engine::Ref<UIButton> buttonNext;
  engine::Ref<UIButton> buttonExit;
  engine::Ref<engine::Label> buttonExitLabel;
  engine::Ref<UIButton> buttonSelect;
  engine::Ref<engine::Label> buttonSelectLabel;
  engine::Ref<UIButton> buttonUnlock;
  engine::Ref<engine::Label> buttonUnlockLabel;
  engine::Ref<engine::Label> buttonUnlockPrice;
  engine::Ref<UIButton> buttonTry;
  engine::Ref<engine::Label> buttonTryLabel;
  engine::Ref<UISeasonShopDetailsContainer> uiSeasonShopDetailsContainer;

  ScreenWorlds() = default;
  // A copy holds its own parts and none of the original's callbacks.
  ScreenWorlds(const ScreenWorlds& other);

  void Init() override;
  using UIItem::Show;
  void Show(bool instant) override;

  void SetActions(std::function<void()> onPrev, std::function<void()> onNext,
                  std::function<void()> onExit, std::function<void()> onSelect,
                  std::function<void()> onUnlock, std::function<void()> onTry);
  void OnButtonNext();
  void OnButtonPrev();
  void OnButtonExit();
  void OnButtonSelect();
  void OnButtonUnlock();
  void OnButtonTry();

  void HideButtons();
  void ShowSelect();
  // The unlock button can be pressed only with the coins; try is offered beside it.
  void ShowUnlock(int price, bool haveCoins);

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("buttonPrev", &ScreenWorlds::buttonPrev),
                        engine::Field("buttonNext", &ScreenWorlds::buttonNext),
                        engine::Field("buttonExit", &ScreenWorlds::buttonExit),
                        engine::Field("buttonExitLabel", &ScreenWorlds::buttonExitLabel),
                        engine::Field("buttonSelect", &ScreenWorlds::buttonSelect),
                        engine::Field("buttonSelectLabel", &ScreenWorlds::buttonSelectLabel),
                        engine::Field("buttonUnlock", &ScreenWorlds::buttonUnlock),
                        engine::Field("buttonUnlockLabel", &ScreenWorlds::buttonUnlockLabel),
                        engine::Field("buttonUnlockPrice", &ScreenWorlds::buttonUnlockPrice),
                        engine::Field("buttonTry", &ScreenWorlds::buttonTry),
                        engine::Field("buttonTryLabel", &ScreenWorlds::buttonTryLabel),
                        engine::Field("uiSeasonShopDetailsContainer",
                                      &ScreenWorlds::uiSeasonShopDetailsContainer)));
  }
};

}  // namespace game
