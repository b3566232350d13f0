#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "src/events/RewardedHandshake.h"
#include "src/events/roadtrip/RoadTripPrizePreview.h"
#include "src/foundation/BaseMediator.h"
#include "src/services/AdPlacement.h"

namespace game {

class SharedData;
class UIRoadTripScreenDetails;
struct AdViewInfo;

// The road trip's details window: the sticker wall of the completed trips, the joined trip's
// prize sticker, the item bar, the previews of the road-trip ball and the glasses, and the
// 15-minute item doubler for a held skip ticket or a rewarded ad (winning it again restarts it).
// Leaving refreshes the home button's countdown.
class MediatorRoadTripScreenDetails : public BaseMediator {
 public:
  static constexpr float BAR_DURATION = 1.0f;
  static constexpr float BAR_DELAY = 0.3f;

  // Needs shared.mediatorManager, shared.economy and a running engine.
  static MediatorRoadTripScreenDetails* Create(SharedData& shared,
                                               std::function<void()> onContinue);

  std::function<void()> OnContinue;
  AdPlacement currentAdPlacement = AdPlacement::None;
  bool waitingForRoadTripItemsDoubler = false;

  void ScreenDetails_OnClaim();
  void ScreenDetails_OnExit();
  void OnRewardedAdResult(const AdViewInfo& info);
  const RoadTripPrizePreview& Preview() const { return *preview; }

 protected:
  void OnDestroyMediator() override;

 private:
  void Init(SharedData& shared, std::function<void()> onContinue);
  void OnRewardedSuccess_Claim();
  UIRoadTripScreenDetails* Window() const;

  SharedData* shared = nullptr;
  std::unique_ptr<RewardedHandshake> handshake;
  std::unique_ptr<RoadTripPrizePreview> preview;
  engine::EventToken rewardedResultToken{};
};

}  // namespace game
