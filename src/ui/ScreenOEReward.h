#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// What the player earned while away: coins and at times a skip ticket, claimed doubled for a
// rewarded ad or taken plain with the continue button, which appears late.
class ScreenOEReward : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenOEReward";
  // The factor the claim caption promises.
  static constexpr int CLAIM_FACTOR = 2;

  std::function<void()> OnClaim;
  std::function<void()> OnContinue;
  engine::Ref<engine::Label> rewardLabel;
  engine::Ref<engine::Image> rewardCoin;
  engine::Ref<engine::GameObject> rewardRVTicket;
  engine::Ref<engine::Label> rewardRVTicketLabel;
  engine::Ref<UIButton> buttonClaim;
  engine::Ref<UIButton> buttonContinue;
  engine::Ref<engine::Label> labelTitle;
  engine::Ref<engine::Label> labelClaim;
  engine::Ref<engine::Label> labelContinue;
  // The continue button's pending appearance; empty when none waits.
  engine::Tween tweenShowContinue;

  void Init() override;
  using UIWindow::Show;
  // Localises the captions, hides continue at once and shows it GameConfig::NOTHANKSDELAY
  // unscaled seconds later.
  void Show(bool instant) override;
  // A hide before the delay ends keeps the continue button from appearing.
  void Hide(bool instant) override;
  void SetActions(std::function<void()> onClaim, std::function<void()> onContinue);
  // The coins as "+amount" (the coin icon beside them moves at once); the ticket row only when
  // rvTicketsAmount > 0.
  void SetDetails(int coinsAmount, int rvTicketsAmount);
  void ShowButtonContinue();

  void OnButtonClaim();
  void OnButtonContinue();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("rewardLabel", &ScreenOEReward::rewardLabel),
                        engine::Field("rewardCoin", &ScreenOEReward::rewardCoin),
                        engine::Field("rewardRVTicket", &ScreenOEReward::rewardRVTicket),
                        engine::Field("rewardRVTicketLabel", &ScreenOEReward::rewardRVTicketLabel),
                        engine::Field("buttonClaim", &ScreenOEReward::buttonClaim),
                        engine::Field("buttonContinue", &ScreenOEReward::buttonContinue),
                        engine::Field("labelTitle", &ScreenOEReward::labelTitle),
                        engine::Field("labelClaim", &ScreenOEReward::labelClaim),
                        engine::Field("labelContinue", &ScreenOEReward::labelContinue)));
  }
};

}  // namespace game
