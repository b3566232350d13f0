/*
 * Declares the duel's result window together with the state that its delayed steps share. The
 * layout fills the references through Fields(), Init hooks the buttons, and the owner supplies the
 * two callbacks through SetActions. SetDetails then chooses the win or loss layout and sets
 * rewardCoins, from which ShowRewardIncrease later counts. The tween and the count-up are members
 * so that Hide and OnDestroy can reach them after the call that started them has returned.
 */
#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/RewardCountUp.h"
#include "src/ui/ScreenParts.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// The goal-ball duel's result: a loss offers one continue; a win shows the reward, its claim
// (a multiplied reward) and a late small continue.
class ScreenFinishPVP : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenFinishPVP";

  // Each SetActions call replaces both callbacks; the button handlers invoke whichever is stored
  // at the time of the press.
  std::function<void()> OnClaim;
  std::function<void()> OnContinue;
  // Exactly one of titleWin and titleLose is active after SetDetails, provided both references are
  // set.
  engine::Ref<engine::RectTransform> titleWin;
  engine::Ref<engine::Label> titleWinLabel;
  engine::Ref<engine::RectTransform> titleLose;
  engine::Ref<engine::Label> titleLoseLabel;
  engine::Ref<engine::RectTransform> reward;
  engine::Ref<engine::Label> rewardDescriptionLabel;
  engine::Ref<engine::Label> rewardLabel;
  engine::Ref<engine::Image> rewardCoin;
  engine::Ref<engine::Label> buttonClaimLabel;
  engine::Ref<UIButton> buttonClaim;
  engine::Ref<engine::Label> labelClaim;
  engine::Ref<UIButton> buttonContinueSmall;
  engine::Ref<engine::Label> labelContinueSmall;
  engine::Ref<UIButton> buttonContinueBig;
  engine::Ref<engine::Label> labelContinueBig;
  // The pending appearance of buttonContinueSmall, handed to the screen_parts helpers that offer
  // or cancel it.
  engine::Tween tweenShowContinue;
  // The amount before any multiplier, stored by SetDetails on a loss too.
  int rewardCoins = 0;
  reward_count_up::CountUp rewardIncrease;

  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;
  // Cancels the late small continue and the count-up.
  void Hide(bool instant) override;
  void OnDestroy() override;
  void SetActions(std::function<void()> onClaim, std::function<void()> onContinue);
  // coins is shown as given; multiplier only goes into the claim button's text and isn't applied
  // to the amount here.
  void SetDetails(bool win, int coins, int multiplier);
  // Runs as the delayed callback of a win; it does nothing if the button reference is unset.
  void ShowButtonContinueSmall();
  // Counts the reward label up to newAmount over `duration` game seconds; rewardCoins stays.
  void ShowRewardIncrease(int newAmount, float duration);
  // Called by the running count-up with its current value v, which is passed on to rewardIncrease
  // together with rewardCoins.
  void SetRewardIncreaseTransition(float v);

  void OnButtonClaim();
  void OnButtonContinue();

  // Pairs each name with its member, after the base window's own entries. A new layout reference
  // needs an entry here; callbacks and runtime state such as rewardCoins stay out.
  static constexpr auto Fields() {
    using S = ScreenFinishPVP;
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("titleWin", &S::titleWin),
                        engine::Field("titleWinLabel", &S::titleWinLabel),
                        engine::Field("titleLose", &S::titleLose),
                        engine::Field("titleLoseLabel", &S::titleLoseLabel),
                        engine::Field("reward", &S::reward),
                        engine::Field("rewardDescriptionLabel", &S::rewardDescriptionLabel),
                        engine::Field("rewardLabel", &S::rewardLabel),
                        engine::Field("rewardCoin", &S::rewardCoin)),
        std::make_tuple(engine::Field("buttonClaimLabel", &S::buttonClaimLabel),
                        engine::Field("buttonClaim", &S::buttonClaim),
                        engine::Field("labelClaim", &S::labelClaim),
                        engine::Field("buttonContinueSmall", &S::buttonContinueSmall),
                        engine::Field("labelContinueSmall", &S::labelContinueSmall),
                        engine::Field("buttonContinueBig", &S::buttonContinueBig),
                        engine::Field("labelContinueBig", &S::labelContinueBig)));
  }

 private:
  // Bundles raw pointers to the three buttons for the screen_parts helpers; a pointer is null
  // where its reference is unset.
  screen_parts::ResultButtons Buttons() const;
};

}  // namespace game
