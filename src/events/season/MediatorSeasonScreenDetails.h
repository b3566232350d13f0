#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "src/events/RewardedHandshake.h"
#include "src/foundation/BaseMediator.h"
#include "src/services/AdPlacement.h"

namespace game {

class SharedData;
class UISeasonScreenDetailsContainer;
struct AdViewInfo;

// The season details window: progress, collected milestones, the end-date countdown and the
// 15-minute item doubler for a held skip ticket or a rewarded ad. Winning the doubler again
// restarts it. The window stays open until the player leaves; leaving refreshes the home
// button's countdown so a doubler won here shows there at once.
class MediatorSeasonScreenDetails : public BaseMediator {
 public:
  static constexpr float BAR_DURATION = 1.0f;
  static constexpr float BAR_DELAY = 0.3f;

  // Needs shared.mediatorManager, shared.economy and a running engine.
  static MediatorSeasonScreenDetails* Create(SharedData& shared, std::function<void()> onContinue);

  std::function<void()> OnContinue;
  AdPlacement currentAdPlacement = AdPlacement::None;
  bool waitingForSeasonItemsDoubler = false;

  void ScreenDetails_OnClaim();
  void ScreenDetails_OnExit();
  void OnRewardedAdResult(const AdViewInfo& info);

 protected:
  void OnDestroyMediator() override;

 private:
  void Init(SharedData& shared, std::function<void()> onContinue);
  void OnRewardedSuccess_Claim();
  UISeasonScreenDetailsContainer* Window() const;

  SharedData* shared = nullptr;
  std::unique_ptr<RewardedHandshake> handshake;
  engine::EventToken rewardedResultToken{};
};

}  // namespace game
