/*
 * Runs the window at the end of a level: the coins earned, a claim button that may carry a
 * multiplier game, and a continue button. Init records where the reward row rests, SetDetails
 * stores the base coins, Show resets the window and starts the active game, and Update keeps the
 * claim amount in step with that game's multiplier. A claim press stops or finishes the game and
 * then calls OnClaim, at once or after a delay during which lockButtons holds off further presses.
 */
#include "src/ui/ScreenFinish.h"

#include <string>
#include <utility>

#include "engine/base/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/economy/EconomySettings.h"
#include "src/foundation/Localization.h"
#include "src/ui/RewardCountUp.h"
#include "src/ui/ScreenParts.h"
#include "src/ui/SphereSprites.h"

namespace game {
namespace {

constexpr std::string_view CLAIM_CAPTION = "CLAIM x{0}";

// Clears the handle as well, so the member no longer refers to the old tween.
void Kill(engine::Tween& tween) {
  if (tween.IsActive()) tween.Kill();
  tween = engine::Tween();
}

void SetActive(engine::Component* part, bool state) {
  if (part) part->GetGameObject()->SetActive(state);
}

}  // namespace

void ScreenFinish::Init() {
  UIWindow::Init();
  screen_parts::Hook(buttonClaim.Get(), this, &ScreenFinish::OnButtonClaim, TYPE_NAME,
                     "buttonClaim");
  screen_parts::Hook(buttonContinue.Get(), this, &ScreenFinish::OnButtonContinue, TYPE_NAME,
                     "buttonContinue");
  // Read once at set-up, so that Show can put the row back wherever it has been moved since.
  if (rewardContainer) {
    const engine::Vector2 position = rewardContainer->GetAnchoredPosition();
    rewardContainerInitPos = {position.x, position.y, 0};
  }
}

void ScreenFinish::Show(bool instant) {
  UIWindow::Show(instant);
  // A boxes or wheel claim from the previous showing leaves the lock set.
  lockButtons = false;
  if (const Localization* texts = Localization::instance()) {
    screen_parts::SetText(rewardDescriptionLabel.Get(), texts->txtCollected);
    screen_parts::SetText(buttonContinueLabel.Get(), texts->txtNoThanks);
  }
  if (buttonClaim) buttonClaim->Show(true);
  screen_parts::StartLateButton(
      tweenShowContinue, buttonContinue.Get(), [this] { ShowButtonContinue(); }, GetGameObject());

  // All three games are hidden before one is chosen, so a game from an earlier showing with other
  // flags does not stay up.
  if (rewardMultiplier) rewardMultiplier->Hide(true);
  if (miniGameBonusBoxes) miniGameBonusBoxes->Hide();
  if (miniGameBonusBoxesWheel) miniGameBonusBoxesWheel->Hide();
  bool gameShown = true;
  if (BarActive()) {
    rewardMultiplier->Show(false);
  } else if (BoxesActive()) {
    miniGameBonusBoxes->Show();
  } else if (WheelActive()) {
    miniGameBonusBoxesWheel->Show();
  } else {
    gameShown = false;
  }
  // The caption and the coin amount trade places only if the layout has the coin group; otherwise
  // the caption is left alone even while a game runs.
  if (buttonClaimCoins) {
    SetActive(buttonClaimLabel.Get(), !gameShown);
    SetActive(buttonClaimCoins.Get(), gameShown);
  }
  if (rewardContainer) {
    rewardContainer->SetAnchoredPosition({rewardContainerInitPos.x, rewardContainerInitPos.y});
  }
}

// Takes a pointer to a member of the text table, so callers can name a title without a table
// existing. It has to follow Show, which writes the caption replaced here.
void ScreenFinish::ShowModeTexts(const std::string Localization::*title) {
  if (const Localization* texts = Localization::instance()) {
    screen_parts::SetText(rewardDescriptionLabel.Get(), "=");
    screen_parts::SetText(titleLabel.Get(), texts->*title);
  }
}

void ScreenFinish::Hide(bool instant) {
  // Cancelled before the window goes, so the continue button does not come up late on a hidden
  // window.
  screen_parts::CancelLateButton(tweenShowContinue);
  rewardIncrease.Stop();
  if (BoxesActive()) miniGameBonusBoxes->Hide();
  if (WheelActive()) miniGameBonusBoxesWheel->Hide();
  UIWindow::Hide(instant);
}

// The tweens' callbacks capture this window, so none of them may outlive it.
void ScreenFinish::OnDestroy() {
  Kill(tweenShowContinue);
  rewardIncrease.Stop();
  Kill(tweenClaim);
}

void ScreenFinish::Update() {
  // moveOffset is the divisor below, so zero has to be ruled out here.
  if (buttonClaim && buttonClaim->isVisible && refillOffer &&
      refillOffer->GetGameObject()->IsActiveInHierarchy() && buttonClaim->moveTarget &&
      buttonClaim->moveOffset != 0) {
    // The badge rocks with the button's bounce: the face's rest height turns it to -158 degrees,
    // the pressed face (y = 0) to -148.
    const float y = buttonClaim->moveTarget->GetAnchoredPosition().y;
    // With the face halfway down, y is half of moveOffset and the angle is -5 - 148 = -153
    // degrees.
    refillOffer->GetTransform()->SetLocalEulerAngles(
        {0, 0, y * -10 / buttonClaim->moveOffset - 148});
  }
  // For 100 coins, a multiplier of 3 reads 300 at scale 1.05, and a multiplier of 5 reads 500 at
  // scale 1.15.
  auto showClaimCoins = [this](int multiplier) {
    screen_parts::SetText(buttonClaimCoinsLabel.Get(), std::to_string(rewardCoins * multiplier));
    if (buttonClaimCoins) {
      // x2 is the rest size; each step up grows the amount by 5 %.
      const float scale = 1 + 0.05f * static_cast<float>(multiplier - 2);
      buttonClaimCoins->GetTransform()->SetLocalScale({scale, scale, scale});
    }
  };
  // Relies on at most one game being active: with two, the last write would win here, while Show
  // and OnButtonClaim take the first.
  if (BarActive()) showClaimCoins(rewardMultiplier->multiplier());
  if (BoxesActive()) showClaimCoins(miniGameBonusBoxes->multiplier());
  if (WheelActive()) showClaimCoins(miniGameBonusBoxesWheel->multiplier());
}

void ScreenFinish::SetActions(std::function<void()> onClaim, std::function<void()> onContinue) {
  OnClaim = std::move(onClaim);
  OnContinue = std::move(onContinue);
}

void ScreenFinish::SetDetails(int levelID, int coins, int multiplier) {
  // Base of the claim amount in Update and starting value of the count-up, so set it before
  // ShowRewardIncrease.
  rewardCoins = coins;
  if (levelsGroupDisplay) {
    if (levelID <= 0) {
      levelsGroupDisplay->Hide(true);
    } else {
      levelsGroupDisplay->Show(true);
      levelsGroupDisplay->SetCurrentLevel(levelID, true, EconomySettings::IsBonusLevel(levelID),
                                          false);
    }
  }
  screen_parts::SetTextAndRelayoutRow(rewardLabel.Get(), std::to_string(coins));
  const Localization* texts = Localization::instance();
  // With the fallback caption, a multiplier of 3 reads "CLAIM x3".
  screen_parts::SetText(
      buttonClaimLabel.Get(),
      engine::Text::Format(texts ? std::string_view(texts->txtClaimXNo) : CLAIM_CAPTION,
                           multiplier));
}

void ScreenFinish::SetRefillOfferDetails(int amount, VantuSphereModels ballModel) {
  SetActive(refillOffer.Get(), amount > 0);
  if (amount <= 0) return;
  if (refillOfferSphere) refillOfferSphere->SetSprite(SphereSprites::GetSprite(ballModel));
  screen_parts::SetText(refillOfferLabel.Get(), engine::Text::Format("+{0}", amount));
}

void ScreenFinish::HideButtons() {
  // Without this, the late continue button could appear after both buttons were hidden.
  screen_parts::CancelLateButton(tweenShowContinue);
  if (buttonClaim) buttonClaim->Hide(false);
  if (buttonContinue) buttonContinue->Hide(false);
}

void ScreenFinish::UnlockButtons() {
  lockButtons = false;
  // Drops a claim still waiting out its delay, so it cannot fire once the buttons are back.
  Kill(tweenClaim);
  if (buttonClaim) buttonClaim->Show(false);
  if (buttonContinue) buttonContinue->Show(false);
}

void ScreenFinish::ShowButtonContinue() {
  if (buttonContinue) buttonContinue->Show(false);
}

void ScreenFinish::ShowRewardIncrease(int newAmount, float duration) {
  rewardIncrease.Start(rewardCoins, newAmount, duration, GetGameObject(),
                       [this](float v) { SetRewardIncreaseTransition(v); });
}

void ScreenFinish::SetRewardIncreaseTransition(float v) {
  rewardIncrease.Step(rewardLabel.Get(), rewardCoins, v);
}

void ScreenFinish::OnButtonClaim() {
  // Ignores presses while a boxes or wheel claim is pending, which would otherwise start the claim
  // again.
  if (lockButtons) return;
  if (BarActive()) {
    rewardMultiplier->StopAnimation();
    InvokeOnClaim();
  } else if (BoxesActive()) {
    miniGameBonusBoxes->Stop();
    // The lock covers the 1.6 unscaled seconds until OnClaim runs, a wait that goes on even when
    // game time is paused.
    lockButtons = true;
    Kill(tweenClaim);
    tweenClaim = engine::Tweens::DelayedCall(
                     BOXES_CLAIM_DELAY, [this] { InvokeOnClaim(); }, true)
                     .SetLink(GetGameObject());
  } else if (WheelActive()) {
    lockButtons = true;
    // The claim delay starts only when the drop reports its end, so the whole wait is the drop's
    // own time plus 0.8 seconds.
    miniGameBonusBoxesWheel->Drop([this] { MiniGameBonusBoxesWheel_OnDropFinish(); });
  } else {
    InvokeOnClaim();
  }
}

void ScreenFinish::OnButtonContinue() {
  if (lockButtons) return;
  screen_parts::Invoke(OnContinue);
}

void ScreenFinish::InvokeOnClaim() { screen_parts::Invoke(OnClaim); }

void ScreenFinish::MiniGameBonusBoxesWheel_OnDropFinish() {
  Kill(tweenClaim);
  tweenClaim = engine::Tweens::DelayedCall(
                   WHEEL_CLAIM_DELAY, [this] { InvokeOnClaim(); }, true)
                   .SetLink(GetGameObject());
}

}  // namespace game
