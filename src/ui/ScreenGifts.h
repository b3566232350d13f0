#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace engine {
struct Sprite;
}

namespace game {

// One chest of the key-chest window: a closed and an open picture, the prize that rises out of
// it (coins or a ball), and the half-dark look while it is locked.
class Gift : public UIButton {
 public:
  static constexpr std::string_view TYPE_NAME = "Gift";
  static constexpr float PRESSED_SCALE = 0.9f;
  static constexpr float LOCKED_TINT = 0.5f;

  std::function<void(int)> action;
  std::function<void(int)> onPointerDown;
  std::function<void(int)> onPointerUp;
  int index = 0;
  engine::Ref<engine::RectTransform> gift;
  engine::Ref<engine::RectTransform> chestClosed;
  engine::Ref<engine::RectTransform> chestOpened;
  engine::Ref<engine::RectTransform> reward;
  engine::Ref<engine::RectTransform> rewardCoins;
  engine::Ref<engine::Label> rewardCoinsLabel;
  engine::Ref<engine::RectTransform> rewardSphere;
  engine::Ref<engine::Image> rewardSphereImage;
  engine::Ref<engine::Image> imageLock;
  bool isOpened = false;
  bool isLocked = false;
  engine::Sequence tweenOpen;
  engine::Sequence tweenIdle;
  engine::Ref<engine::Image> chestClosedImage;
  engine::Ref<engine::Image> chestOpenedImage;
  // The pictures' colours at full brightness; locked, they are drawn at half.
  engine::Color closedHue{1, 1, 1, 1};
  engine::Color openedHue{1, 1, 1, 1};

  void Init() override;
  void OnDisable() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  void OnButton();
  void Reset();
  void SetLocked(bool state);
  void UpdateInteractable();
  void SetGiftAlpha(float value);
  void SetRewardCoins(int amount, const engine::Color& color);
  void SetRewardSphere(std::shared_ptr<engine::Sprite> picture);
  void OpenNormal();
  void OpenSpecial();
  void StartIdle();
  void StopIdle();
  void StopTweenOpen();

 private:
  void PlaceRewardBehind();
  void PlaceRewardInFront();
  void ShowOpenPicture();
  // The rise shared by both openings, from `at` seconds into the sequence.
  void AppendRise(engine::Sequence& sequence, float at);
};

// The key-chest window: nine chests, the keys left, the best prize and the refill offer. A
// passive view: the chest game's rules live in the finish flow, which hands it three callbacks.
class ScreenGifts : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenGifts";
  static constexpr std::string_view TXT_COLLECTED = "COLLECTED!";
  static constexpr std::string_view TXT_BEST_PRIZE = "BEST PRIZE";
  static constexpr float IDLE_STEP = 0.15f;
  static constexpr float IDLE_WAVE_PAUSE = 1;
  static constexpr int KEYS = 3;
  static constexpr engine::Color SPECIAL_COLOR{1, 235 / 255.0f, 4 / 255.0f, 1};

  std::function<void()> OnReward;
  std::function<void()> OnContinue;
  std::function<void(int)> OnGift;
  engine::Ref<engine::Label> title;
  engine::Ref<engine::Label> description;
  engine::Ref<engine::RectTransform> rewardCoins;
  engine::Ref<engine::Label> rewardCoinsLabel;
  engine::Ref<engine::RectTransform> rewardSphere;
  engine::Ref<engine::Image> rewardSphereImage;
  // The key row: one picture per key of a fill, lit while the key is held.
  std::vector<engine::Ref<engine::Image>> keysDisplay;
  engine::Ref<engine::RectTransform> keysRow;
  engine::Ref<engine::RectTransform> containerGifts;
  engine::Ref<UIButton> buttonReward;
  engine::Ref<engine::Label> buttonRewardLabel;
  engine::Ref<UIButton> buttonContinue;
  engine::Ref<engine::Label> buttonContinueLabel;
  std::vector<engine::Ref<Gift>> gifts;
  engine::Ref<engine::RectTransform> refillOffer;
  engine::Ref<engine::Image> refillOfferSphere;
  engine::Ref<engine::Label> refillOfferLabel;
  engine::Tween tweenShowContinue;
  bool isIdle = false;
  int lastIdleShowIndex = -1;
  float lastIdleShowTime = 0;
  std::string labelHaveKeys = "CHOOSE A CHEST";
  std::string labelNoKeys = "0 KEYS LEFT";

  // The window made in code under `parent` (the interface canvas), hidden.
  static ScreenGifts* Build(engine::Component& parent);
  // The window under `parent`, built there the first time.
  static ScreenGifts* Of(engine::Component& parent);

  void Init() override;
  void Update() override;

  void SetActions(std::function<void()> onReward, std::function<void()> onContinue,
                  std::function<void(int)> onGift);
  void SetBestRewardCollected(bool state);
  void SetBestRewardCoins(int amount);
  // The ball form of the best prize, by the ball's icon.
  void SetBestRewardSphere(VantuSphereModels sphereModel);
  void HideBestReward();
  void ResetGifts();
  void ShowKeys(bool state);
  void ShowButtons(bool state);
  void SetKeys(int keysCount);
  void OpenGiftCoins(int giftIndex, int coinsAmount, bool isSpecial);
  void OpenGiftSphere(int giftIndex, VantuSphereModels sphereModel);
  void OpenGift(int index);
  void SetRefillOfferDetails(int amount, VantuSphereModels sphereModel);
  void OnButtonReward();
  void OnButtonContinue();
  void OnButtonGift(int index);
  void OnPointerDownGift(int index);
  void OnPointerUpGift(int index);
  void ShowButtonContinue();
  void StartIdleAnimation();
  void StopIdleAnimation();

  // The keys lit now (tests and the report).
  int LitKeys() const;

 private:
  Gift* GiftAt(int index) const;
};

}  // namespace game
