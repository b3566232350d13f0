#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/ui/CoinParticles.h"
#include "src/ui/LevelsGroupDisplay.h"
#include "src/ui/MiniGameBonusBoxes.h"
#include "src/ui/MiniGameBonusBoxesWheel.h"
#include "src/ui/RewardCountUp.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIRewardMultiplier.h"
#include "src/ui/UIWindow.h"

namespace game {

class Localization;

// The window that closes a level: the finished level's group, the coins earned, claim (a
// rewarded action that multiplies them) and a late no-thanks, an optional refill badge, and at
// most one multiplier game deciding the claim's factor. The finish flows decide everything and
// drive it through SetActions, SetDetails, Show, HideButtons and ShowRewardIncrease.
class ScreenFinish : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenFinish";
  // Unscaled seconds from the boxes' drop, and from the wheel's ball settling, to the claim.
  static constexpr float BOXES_CLAIM_DELAY = 1.6f;
  static constexpr float WHEEL_CLAIM_DELAY = 0.8f;

  std::function<void()> OnClaim;
  std::function<void()> OnContinue;
  engine::Ref<LevelsGroupDisplay> levelsGroupDisplay;
  engine::Ref<engine::Label> titleLabel;
  engine::Ref<engine::RectTransform> rewardContainer;
  engine::Ref<engine::Label> rewardDescriptionLabel;
  engine::Ref<engine::Label> rewardLabel;
  engine::Ref<engine::Image> rewardIcon;
  bool isActiveRewardMultiplier = false;
  engine::Ref<UIRewardMultiplier> rewardMultiplier;
  bool isActiveMiniGameBonusBoxes = false;
  engine::Ref<MiniGameBonusBoxes> miniGameBonusBoxes;
  bool isActiveMiniGameBonusBoxesWheel = false;
  engine::Ref<MiniGameBonusBoxesWheel> miniGameBonusBoxesWheel;
  engine::Ref<UIButton> buttonClaim;
  engine::Ref<engine::Label> buttonClaimLabel;
  // Shown on the claim button instead of its caption while a multiplier game runs.
  engine::Ref<engine::RectTransform> buttonClaimCoins;
  engine::Ref<engine::Label> buttonClaimCoinsLabel;
  engine::Ref<UIButton> buttonContinue;
  engine::Ref<engine::Label> buttonContinueLabel;
  engine::Ref<engine::RectTransform> refillOffer;
  engine::Ref<engine::Image> refillOfferSphere;
  engine::Ref<engine::Label> refillOfferLabel;
  // Layout references only: the flows fly the registry's own streams.
  engine::Ref<CoinParticles> coinParticlesBig;
  engine::Ref<CoinParticles> coinParticlesSmall;
  engine::Tween tweenShowContinue;
  // The claim that follows a bonus-box drop.
  engine::Tween tweenClaim;
  int rewardCoins = 0;
  reward_count_up::CountUp rewardIncrease;
  // Set by a bonus-box claim: both buttons do nothing until the next Show or UnlockButtons.
  bool lockButtons = false;
  engine::Vector3 rewardContainerInitPos{0, 0, 0};

  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;
  // Cancels the late no-thanks and the count-up and hides the running bonus-box game.
  void Hide(bool instant) override;
  // Rocks the refill badge with the claim button and shows the claim's coins.
  void Update() override;
  void OnDestroy() override;

  void SetActions(std::function<void()> onClaim, std::function<void()> onContinue);
  // levelID 0 or below shows no level group.
  void SetDetails(int levelID, int coins, int multiplier);
  // The badge shows only for amount > 0.
  void SetRefillOfferDetails(int amount, VantuSphereModels ballModel);
  void HideButtons();
  void ShowButtonContinue();
  // Gives the claim and no-thanks back after a claim that did not pay (it could not start, or its
  // ad ended without the reward); the game keeps the box the ball dropped into.
  void UnlockButtons();
  // Counts the reward label up to newAmount over `duration` game seconds; rewardCoins stays.
  void ShowRewardIncrease(int newAmount, float duration);
  void SetRewardIncreaseTransition(float v);

  void OnButtonClaim();
  void OnButtonContinue();
  void InvokeOnClaim();
  void MiniGameBonusBoxesWheel_OnDropFinish();

  static constexpr auto Fields() {
    using S = ScreenFinish;
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(
            engine::Field("levelsGroupDisplay", &S::levelsGroupDisplay),
            engine::Field("titleLabel", &S::titleLabel),
            engine::Field("rewardContainer", &S::rewardContainer),
            engine::Field("rewardDescriptionLabel", &S::rewardDescriptionLabel),
            engine::Field("rewardLabel", &S::rewardLabel),
            engine::Field("rewardIcon", &S::rewardIcon),
            engine::Field("isActiveRewardMultiplier", &S::isActiveRewardMultiplier),
            engine::Field("rewardMultiplier", &S::rewardMultiplier),
            engine::Field("isActiveMiniGameBonusBoxes", &S::isActiveMiniGameBonusBoxes),
            engine::Field("miniGameBonusBoxes", &S::miniGameBonusBoxes),
            engine::Field("isActiveMiniGameBonusBoxesWheel", &S::isActiveMiniGameBonusBoxesWheel),
            engine::Field("miniGameBonusBoxesWheel", &S::miniGameBonusBoxesWheel)),
        std::make_tuple(engine::Field("buttonClaim", &S::buttonClaim),
                        engine::Field("buttonClaimLabel", &S::buttonClaimLabel),
                        engine::Field("buttonClaimCoins", &S::buttonClaimCoins),
                        engine::Field("buttonClaimCoinsLabel", &S::buttonClaimCoinsLabel),
                        engine::Field("buttonContinue", &S::buttonContinue),
                        engine::Field("buttonContinueLabel", &S::buttonContinueLabel),
                        engine::Field("refillOffer", &S::refillOffer),
                        engine::Field("refillOfferSphere", &S::refillOfferSphere),
                        engine::Field("refillOfferLabel", &S::refillOfferLabel),
                        engine::Field("coinParticlesBig", &S::coinParticlesBig),
                        engine::Field("coinParticlesSmall", &S::coinParticlesSmall)));
  }

 protected:
  // The mode variants' show: localised, the collected caption becomes "=" (coins = the mode's
  // result) and the title the given text.
  void ShowModeTexts(const std::string Localization::*title);
  // The games that decide the factor: switched on and present.
  bool BarActive() const { return isActiveRewardMultiplier && rewardMultiplier; }
  bool BoxesActive() const { return isActiveMiniGameBonusBoxes && miniGameBonusBoxes; }
  bool WheelActive() const { return isActiveMiniGameBonusBoxesWheel && miniGameBonusBoxesWheel; }
};

}  // namespace game
