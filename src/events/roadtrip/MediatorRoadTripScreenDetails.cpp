/*
 * Runs the road trip's details window from opening to leaving. Init fills the window, opens the
 * prize preview and subscribes to rewarded-ad results; a claim goes through the handshake, whose
 * grant starts the doubler and refreshes the countdown. Leaving destroys the mediator, which
 * unsubscribes, hides the window, updates the home button and then runs the continuation. When the
 * window, the home button or the ad controller is absent, the steps that need it are skipped.
 */
#include "src/events/roadtrip/MediatorRoadTripScreenDetails.h"

#include <utility>

#include "src/economy/Economy.h"
#include "src/foundation/SharedData.h"
#include "src/services/AdViewInfo.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/ScreenHome.h"
#include "src/ui/UI.h"
#include "src/ui/UIRoadTripWindows.h"

namespace game {

MediatorRoadTripScreenDetails* MediatorRoadTripScreenDetails::Create(
    SharedData& shared, std::function<void()> onContinue) {
  auto* mediator = ManagedObject::Create<MediatorRoadTripScreenDetails>();
  mediator->Init(shared, std::move(onContinue));
  return mediator;
}

// Looked up at each use instead of being stored, so callers must be ready for null each time.
UIRoadTripScreenDetails* MediatorRoadTripScreenDetails::Window() const {
  return shared && shared->UI ? shared->UI->roadTripScreenDetails.Get() : nullptr;
}

void MediatorRoadTripScreenDetails::Init(SharedData& sharedData, std::function<void()> onContinue) {
  BaseMediator::Init(*sharedData.mediatorManager);
  shared = &sharedData;
  OnContinue = std::move(onContinue);
  // Built before the window gets its actions, because a claim uses the handshake without a null
  // check.
  handshake = std::make_unique<RewardedHandshake>(*shared, currentAdPlacement);
  handshake->legacyHooks = true;
  preview = std::make_unique<RoadTripPrizePreview>(*shared);
  Economy& economy = *shared->economy;

  const engine::Ref<MediatorRoadTripScreenDetails> self = this;
  UIRoadTripScreenDetails* window = Window();
  if (window) {
    window->Show(false);
    window->SetActions(
        [self] {
          if (MediatorRoadTripScreenDetails* flow = self.Get()) flow->ScreenDetails_OnClaim();
        },
        [self] {
          if (MediatorRoadTripScreenDetails* flow = self.Get()) flow->ScreenDetails_OnExit();
        });
    window->SetRewardsDetails(economy.GetRoadTrip());
    window->SetActiveStickers(economy.GetCompletedRoadTrips());
    window->SetProgress(0, economy.RoadTrip_GetCollectItems(), BAR_DURATION, BAR_DELAY);
    window->SetDoubler(economy.RoadTrip_GetDoublerRemainingTime());
  }
  // Outside the window check: without a window both points are default vectors, and the preview
  // still opens and enables its camera.
  preview->Open(window ? window->GetScreenPointForSpherePrize() : engine::Vector3{},
                window ? window->GetScreenPointForGlassesPrize() : engine::Vector3{});
  if (AdController* ads = AdController::Instance()) {
    rewardedResultToken = ads->RewardedResultEvent.Add(this, [self](const AdViewInfo& info) {
      if (MediatorRoadTripScreenDetails* flow = self.Get()) flow->OnRewardedAdResult(info);
    });
  }
}

void MediatorRoadTripScreenDetails::ScreenDetails_OnClaim() {
  // The grant may come after the flow ended (the ticket's hand-over): it then does nothing.
  const engine::Ref<MediatorRoadTripScreenDetails> self = this;
  // Payment stays at its default, so a held ticket is tried before an ad. The outcome is ignored:
  // when no ad is available the window simply stays as it was.
  handshake->Request(AdPlacement::RoadTripItemsDoubler, waitingForRoadTripItemsDoubler, [self] {
    if (MediatorRoadTripScreenDetails* flow = self.Get()) flow->OnRewardedSuccess_Claim();
  });
}

void MediatorRoadTripScreenDetails::OnRewardedAdResult(const AdViewInfo& info) {
  // Capturing plain this is enough here, unlike in the claim, because Result runs the grant before
  // it returns and does not keep it.
  handshake->Result(info, GameSessionStatus::Menu,
                    {{AdPlacement::RoadTripItemsDoubler, &waitingForRoadTripItemsDoubler,
                      [this] { OnRewardedSuccess_Claim(); }}});
}

// Shared end of the ticket, fake-ads and ad paths. The remaining time is read after the doubler
// starts, so the window shows the new countdown.
void MediatorRoadTripScreenDetails::OnRewardedSuccess_Claim() {
  Economy& economy = *shared->economy;
  economy.RoadTrip_StartDoubler();
  if (UIRoadTripScreenDetails* window = Window()) {
    window->SetDoubler(economy.RoadTrip_GetDoublerRemainingTime());
  }
  if (shared->gameAnalyticsController) {
    shared->gameAnalyticsController->LogRoadTripAction(RoadTripAction::RVDoubler_ScreenDetails,
                                                       economy.GetLastUnlockedLevel(), {});
  }
}

void MediatorRoadTripScreenDetails::ScreenDetails_OnExit() { DestroyMediator(); }

void MediatorRoadTripScreenDetails::OnDestroyMediator() {
  if (AdController* ads = AdController::Instance()) {
    ads->RewardedResultEvent.Remove(rewardedResultToken);
  }
  if (UIRoadTripScreenDetails* window = Window()) window->Hide(false);
  if (ScreenHome* home = shared->UI ? shared->UI->screenHome.Get() : nullptr) {
    if (UIRoadTripHomeButton* button = home->roadTripHomeButton.Get()) {
      // The doubler may have been started while this window was open, so the home button gets the
      // current time.
      button->SetDoubler(shared->economy->RoadTrip_GetDoublerRemainingTime());
    }
  }
  // Ended before the continuation, so a preview that the continuation opens keeps the camera it
  // enables.
  preview->End();
  // Moved out and cleared before the call, so the continuation cannot run twice if it leads back
  // to this mediator.
  std::function<void()> next = std::move(OnContinue);
  OnContinue = nullptr;
  if (next) next();
  BaseMediator::OnDestroyMediator();
}

}  // namespace game
