#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "src/events/RewardedHandshake.h"
#include "src/foundation/BaseMediator.h"
#include "src/rewards/GiftProgress.h"
#include "src/services/AdPlacement.h"
#include "src/services/upper/AnalyticsEnums.h"

namespace game {

class SharedData;
class ScreenGiftProgress;
struct AdViewInfo;

// One offer of the saved gift on its window, after a finish: the fill, the accelerate and open
// rewarded actions, the continue that leaves or loses it. The offer changes nothing saved: its
// state goes to the continuation, which runs the gift's end step (GiftProgress::ApplyAtEnd) and
// grants the coins with the finish's own.
class MediatorGiftProgress : public BaseMediator {
 public:
  using Done = std::function<void(const GiftProgress&)>;

  // Needs shared.mediatorManager and shared.economy; `gift` has been prepared.
  static MediatorGiftProgress* Create(SharedData& shared, ScreenGiftProgress& window,
                                      const GiftProgress& gift, Done onContinue);
  // The "flow:GiftProgress" start: the offer as a finish would make it on the window made in
  // code, then the end step, the coins granted and the inventory saved.
  static void RunAsStart(SharedData& shared);

  Done OnContinue;
  SharedData* shared = nullptr;
  engine::Ref<ScreenGiftProgress> window;
  GiftProgress gift;
  AdPlacement currentAdPlacement = AdPlacement::None;
  bool waitingForClaimProgress = false;
  bool waitingForClaimGift = false;

  void OnClaimProgress();
  void OnClaimGift();
  void OnRewardedAdResult(const AdViewInfo& info);
  void OnProgressGranted();
  void OnGiftGranted();
  void OnGiftContinue();

 protected:
  void OnDestroyMediator() override;

 private:
  void Init(SharedData& sharedData, ScreenGiftProgress& screen, const GiftProgress& offer,
            Done done);
  int Saved() const;
  void LogAction(GiftAction action) const;
  void CloseAfter(float delay);

  std::optional<RewardedHandshake> handshake;
  engine::EventToken rewardedResultToken{};
  engine::Tween closeCall;
  bool closing = false;
};

}  // namespace game
