#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"
#include "src/events/roadtrip/RoadTripPrizePreview.h"
#include "src/foundation/BaseMediator.h"

namespace game {

class SharedData;

// Closes a road trip in one of two windows: the rewards window when the trip's 30 items are in
// (collecting completes the trip: its sticker joins the completed list, the progress is reset and
// the road-trip ball is selected), or the trip-end window when the weekend ended with 11 to 29
// items (exiting resets the trip). Exactly one of OnCollected (the trip was completed) and
// OnContinue runs at the end.
class MediatorRoadTripScreenRewards : public BaseMediator {
 public:
  static constexpr float BAR_DURATION = 1.0f;
  static constexpr float HOME_BAR_DELAY = 1.25f;

  // Needs shared.mediatorManager, shared.economy and a running engine.
  static MediatorRoadTripScreenRewards* Create(SharedData& shared, std::function<void()> onContinue,
                                               std::function<void()> onCollected);

  std::function<void()> OnContinue;
  std::function<void()> OnCollected;
  bool rewardsCollected = false;

  void CheckForRewards();
  void ScreenRewards_OnCollect();
  void ScreenEnd_OnExit();
  void StopAni();
  const RoadTripPrizePreview& Preview() const { return *preview; }

 protected:
  void OnDestroyMediator() override;

 private:
  void Init(SharedData& shared, std::function<void()> onContinue,
            std::function<void()> onCollected);
  void SelectRoadTripBall();

  SharedData* shared = nullptr;
  std::unique_ptr<RoadTripPrizePreview> preview;
  engine::Tween ani;
};

}  // namespace game
