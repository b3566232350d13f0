#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace engine {
struct Sprite;
}

namespace game {

// The saved gift's window: the present with its lid, a cover over it whose height shrinks as the
// gift fills, the percent, and the accelerate / open / continue buttons. A passive view: the
// finish flow that offers the gift runs its rules and hands it three callbacks.
class ScreenGiftProgress : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenGiftProgress";
  static constexpr std::string_view TXT_ACCELERATE = "ACCELERATE";
  static constexpr std::string_view TXT_NO_THANKS = "NO THANKS";
  static constexpr std::string_view TXT_LOSE_GIFT = "LOSE GIFT";
  static constexpr float FILL_DELAY = 0.5f;
  static constexpr float FILL_DURATION = 1;
  static constexpr float IDLE_LOOP = 1.2f;

  std::function<void()> OnClaimProgress;
  std::function<void()> OnClaimGift;
  std::function<void()> OnContinue;
  engine::Ref<engine::RectTransform> reward;
  engine::Ref<engine::RectTransform> rewardCoins;
  engine::Ref<engine::Label> rewardCoinsLabel;
  engine::Ref<engine::RectTransform> rewardSphere;
  engine::Ref<engine::Image> rewardSphereImage;
  engine::Ref<engine::RectTransform> giftParent;
  engine::Ref<engine::RectTransform> giftBox;
  engine::Ref<engine::RectTransform> giftLid;
  engine::Ref<engine::RectTransform> giftFill;
  engine::Ref<engine::Label> giftFillPercentLabel;
  engine::Ref<UIButton> buttonContinue;
  engine::Ref<UIButton> buttonClaimGift;
  engine::Ref<UIButton> buttonClaimProgress;
  engine::Ref<engine::Label> buttonContinueLabel;
  engine::Ref<engine::Label> buttonClaimGiftLabel;
  engine::Ref<engine::Label> buttonClaimProgressLabel;
  int progressPercentCurr = 0;
  int progressPercentPrev = 0;
  int progressPercentReward = 0;
  engine::Tween tweenShowContinue;
  engine::Tween tweenFill;
  engine::Sequence tweenIdle;
  engine::Sequence tweenOpen;
  float heightFillMax = 0;
  engine::Vector2 lidPosition{};
  // The value the fill draws now.
  float shownPercent = 0;

  // The window made in code under `parent` (the interface canvas), hidden.
  static ScreenGiftProgress* Build(engine::Component& parent);
  // The window under `parent`, built there the first time.
  static ScreenGiftProgress* Of(engine::Component& parent);

  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;
  void Hide(bool instant) override;

  void SetDetails(int current, int previous, int reward, bool showButtons);
  void SetActions(std::function<void()> onClaimProgress, std::function<void()> onClaimGift,
                  std::function<void()> onContinue);
  void OnButtonClaimProgress();
  void OnButtonClaimGift();
  void OnButtonContinue();
  void SetRewardCoins(int amount);
  void SetRewardSphere(std::shared_ptr<engine::Sprite> picture);
  void StartOpen();
  void StopOpen();
  void UpdateProgressPercent(float value);
  void OnFillFinish();
  void StartIdle();
  void StopIdle();
  void Reset();
  void SetGiftAlpha(float value);

 private:
  void ShowContinueLater();
  void SetRewardBehind();
  void SetRewardInFront();
  float giftAlpha = 1;
};

}  // namespace game
