/*
 * Drives a duel's result window, which has two layouts that SetDetails picks between by win or
 * loss. Show writes the fixed texts, while SetDetails writes those that depend on the result and
 * keeps the coins in rewardCoins. ShowRewardIncrease counts up from that amount, so SetDetails has
 * to run before it. The late small continue and the count-up both go on after the call that
 * started them, which is why Hide and OnDestroy each stop the two.
 */
#include "src/ui/ScreenFinishPVP.h"

#include <string>
#include <utility>

#include "engine/base/Text.h"
#include "engine/core/GameObject.h"
#include "src/foundation/Localization.h"
#include "src/ui/RewardCountUp.h"
#include "src/ui/ScreenParts.h"

namespace game {

void ScreenFinishPVP::Init() {
  UIWindow::Init();
  screen_parts::Hook(buttonClaim.Get(), this, &ScreenFinishPVP::OnButtonClaim, TYPE_NAME,
                     "buttonClaim");
  // Both continue buttons lead to the same handler, so OnContinue can't tell which of them was
  // pressed.
  screen_parts::Hook(buttonContinueSmall.Get(), this, &ScreenFinishPVP::OnButtonContinue, TYPE_NAME,
                     "buttonContinueSmall");
  screen_parts::Hook(buttonContinueBig.Get(), this, &ScreenFinishPVP::OnButtonContinue, TYPE_NAME,
                     "buttonContinueBig");
}

void ScreenFinishPVP::Show(bool instant) {
  UIWindow::Show(instant);
  // Without a Localization instance these labels keep the text they already have.
  if (const Localization* texts = Localization::instance()) {
    screen_parts::SetText(rewardDescriptionLabel.Get(), texts->txtReward);
    screen_parts::SetText(titleWinLabel.Get(), texts->txtYouWin);
    screen_parts::SetText(titleLoseLabel.Get(), texts->txtYouLose);
    screen_parts::SetText(labelContinueBig.Get(), texts->txtContinue);
    screen_parts::SetText(labelContinueSmall.Get(), texts->txtNoThanks);
  }
}

void ScreenFinishPVP::Hide(bool instant) {
  screen_parts::CancelLateButton(tweenShowContinue);
  rewardIncrease.Stop();
  UIWindow::Hide(instant);
}

void ScreenFinishPVP::OnDestroy() {
  // The window can be destroyed without a Hide first, so the same two pending jobs are stopped
  // here as well.
  screen_parts::CancelLateButton(tweenShowContinue);
  rewardIncrease.Stop();
}

void ScreenFinishPVP::SetActions(std::function<void()> onClaim, std::function<void()> onContinue) {
  OnClaim = std::move(onClaim);
  OnContinue = std::move(onContinue);
}

void ScreenFinishPVP::SetDetails(bool win, int coins, int multiplier) {
  rewardCoins = coins;
  if (titleWin) titleWin->GetGameObject()->SetActive(win);
  if (titleLose) titleLose->GetGameObject()->SetActive(!win);
  // A loss returns early: the reward block is hidden, so its amount and the claim label are left
  // unwritten.
  if (!win) {
    screen_parts::OfferContinueOnly(Buttons(), tweenShowContinue);
    if (reward) reward->GetGameObject()->SetActive(false);
    return;
  }
  screen_parts::OfferClaim(
      Buttons(), tweenShowContinue, [this] { ShowButtonContinueSmall(); }, GetGameObject());
  if (reward) reward->GetGameObject()->SetActive(true);
  screen_parts::SetTextAndRelayoutRow(rewardLabel.Get(), std::to_string(coins));
  const Localization* texts = Localization::instance();
  // The pattern's {0} takes the multiplier: with 3, the fallback used when there is no
  // Localization instance reads "CLAIM x3".
  screen_parts::SetText(buttonClaimLabel.Get(),
                        engine::Text::Format(texts ? std::string_view(texts->txtClaimXNo)
                                                   : std::string_view("CLAIM x{0}"),
                                             multiplier));
}

screen_parts::ResultButtons ScreenFinishPVP::Buttons() const {
  return {buttonClaim.Get(), buttonContinueSmall.Get(), buttonContinueBig.Get()};
}

void ScreenFinishPVP::ShowButtonContinueSmall() {
  if (buttonContinueSmall) buttonContinueSmall->Show(false);
}

void ScreenFinishPVP::ShowRewardIncrease(int newAmount, float duration) {
  // With rewardCoins at 50 and newAmount at 150, the count runs from 50 to 150.
  rewardIncrease.Start(rewardCoins, newAmount, duration, GetGameObject(),
                       [this](float v) { SetRewardIncreaseTransition(v); });
}

void ScreenFinishPVP::SetRewardIncreaseTransition(float v) {
  // rewardCoins is read afresh on each step, so a SetDetails call during a count changes the start
  // amount that later steps work from.
  rewardIncrease.Step(rewardLabel.Get(), rewardCoins, v);
}

void ScreenFinishPVP::OnButtonClaim() { screen_parts::Invoke(OnClaim); }

void ScreenFinishPVP::OnButtonContinue() { screen_parts::Invoke(OnContinue); }

}  // namespace game
