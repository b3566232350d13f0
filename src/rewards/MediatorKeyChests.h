#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "src/events/RewardedHandshake.h"
#include "src/foundation/BaseMediator.h"
#include "src/rewards/KeyChests.h"
#include "src/services/AdPlacement.h"

namespace game {

class SharedData;
class ScreenGifts;
class VisualSphereUIController;
class VisualSphereView;
struct AdViewInfo;

// One game of the key chests on its window: each tap opens a chest with the game's rules, the
// refill (a rewarded action) gives three more keys, and the decline or the ninth chest ends the
// game. The flow grants nothing itself: the game's state goes to the continuation, which adds the
// coins, the ball and the lives and spends the keys in its own end step.
class MediatorKeyChests : public BaseMediator {
 public:
  using Done = std::function<void(const KeyChests&)>;

  // Needs shared.mediatorManager; `game` has been started (KeyChests::Start returned true).
  static MediatorKeyChests* Create(SharedData& shared, ScreenGifts& window, const KeyChests& game,
                                   Done onContinue);

  // The "flow:KeyChests" start: the held keys filled to three, the game as a finish would run
  // it on the registry's chest window (made in code when it has none), then the grant and save.
  static void RunAsStart(SharedData& shared);

  Done OnContinue;
  SharedData* shared = nullptr;
  engine::Ref<ScreenGifts> window;
  KeyChests chests;
  AdPlacement currentAdPlacement = AdPlacement::None;
  bool waitingForRefillKeys = false;
  // The best-prize ball's 3D view over the window's ball spot, when the game has the ball
  // views and the interface ball camera; else the ball's icon shows.
  engine::Ref<VisualSphereUIController> giftSphereController;

  void OnGift(int index);
  void OnRefill();
  void OnRewardedAdResult(const AdViewInfo& info);
  void OnRefillGranted();
  void OnDecline();

 protected:
  void OnDestroyMediator() override;

 private:
  void Init(SharedData& sharedData, ScreenGifts& screen, const KeyChests& game, Done done);
  engine::Tween After(float delay, std::function<void(MediatorKeyChests&)> call);
  void ShowCoinsAnimated(float delay) const;
  void ShowBestSphere(ScreenGifts& screen, VantuSphereModels sphere);

  VisualSphereView* giftSphereView = nullptr;

  std::optional<RewardedHandshake> handshake;
  engine::EventToken rewardedResultToken{};
  engine::Tween resultCall;
  engine::Tween collectedCall;
  // Taps are ignored while an opening's result is pending or after the end.
  bool ending = false;
};

}  // namespace game
