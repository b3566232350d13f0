#include "src/ui/ScreenFinishPVP.h"

#include <string>
#include <utility>

#include "engine/base/Text.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/Localization.h"
#include "src/foundation/Utils.h"
#include "src/ui/RewardCountUp.h"
#include "src/ui/ScreenParts.h"

namespace game {
namespace {

void Kill(engine::Tween& tween) {
  if (tween.IsActive()) tween.Kill();
  tween = engine::Tween();
}

}  // namespace

void ScreenFinishPVP::Init() {
  UIWindow::Init();
  screen_parts::Hook(buttonClaim.Get(), this, &ScreenFinishPVP::OnButtonClaim, TYPE_NAME,
                     "buttonClaim");
  screen_parts::Hook(buttonContinueSmall.Get(), this, &ScreenFinishPVP::OnButtonContinue, TYPE_NAME,
                     "buttonContinueSmall");
  screen_parts::Hook(buttonContinueBig.Get(), this, &ScreenFinishPVP::OnButtonContinue, TYPE_NAME,
                     "buttonContinueBig");
}

void ScreenFinishPVP::Show(bool instant) {
  UIWindow::Show(instant);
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
  Kill(tweenRewardIncrease);
  UIWindow::Hide(instant);
}

void ScreenFinishPVP::OnDestroy() {
  screen_parts::CancelLateButton(tweenShowContinue);
  Kill(tweenRewardIncrease);
}

void ScreenFinishPVP::SetActions(std::function<void()> onClaim, std::function<void()> onContinue) {
  OnClaim = std::move(onClaim);
  OnContinue = std::move(onContinue);
}

void ScreenFinishPVP::SetDetails(bool win, int coins, int multiplier) {
  rewardCoins = coins;
  if (titleWin) titleWin->GetGameObject()->SetActive(win);
  if (titleLose) titleLose->GetGameObject()->SetActive(!win);
  if (!win) {
    screen_parts::CancelLateButton(tweenShowContinue);
    if (buttonContinueBig) buttonContinueBig->Show(true);
    if (buttonClaim) buttonClaim->Hide(true);
    if (buttonContinueSmall) buttonContinueSmall->Hide(true);
    if (reward) reward->GetGameObject()->SetActive(false);
    return;
  }
  if (buttonContinueBig) buttonContinueBig->Hide(true);
  if (buttonClaim) buttonClaim->Show(true);
  screen_parts::StartLateButton(
      tweenShowContinue, buttonContinueSmall.Get(), [this] { ShowButtonContinueSmall(); },
      GetGameObject());
  if (reward) reward->GetGameObject()->SetActive(true);
  screen_parts::SetTextAndRelayoutRow(rewardLabel.Get(), std::to_string(coins));
  const Localization* texts = Localization::instance();
  screen_parts::SetText(buttonClaimLabel.Get(),
                        engine::Text::Format(texts ? std::string_view(texts->txtClaimXNo)
                                                   : std::string_view("CLAIM x{0}"),
                                             multiplier));
}

void ScreenFinishPVP::ShowButtonContinueSmall() {
  if (buttonContinueSmall) buttonContinueSmall->Show(false);
}

void ScreenFinishPVP::ShowRewardIncrease(int newAmount, float duration) {
  Kill(tweenRewardIncrease);
  rewardCoinsIncreased = newAmount;
  currentDigitsCount = Utils::DigitsCount(rewardCoins);
  soundValue = 0;
  tweenRewardIncrease =
      engine::Tweens::To([] { return 0.0f; },
                         [this](const float& v) { SetRewardIncreaseTransition(v); }, 1.0f, duration)
          .SetEase(engine::EaseType::Linear)
          .SetLink(GetGameObject());
}

void ScreenFinishPVP::SetRewardIncreaseTransition(float v) {
  reward_count_up::Step(rewardLabel.Get(), rewardCoins, rewardCoinsIncreased, v, currentDigitsCount,
                        soundValue);
}

void ScreenFinishPVP::OnButtonClaim() { screen_parts::Invoke(OnClaim); }

void ScreenFinishPVP::OnButtonContinue() { screen_parts::Invoke(OnContinue); }

}  // namespace game
