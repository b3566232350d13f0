/*
 * Settles a road trip that was completed or has ended. CheckForRewards opens the rewards window or
 * the end window, or ends the flow when neither is due. The window's action leads to
 * ScreenRewards_OnCollect or ScreenEnd_OnExit, which update the economy, report the outcome and
 * destroy the mediator. The rewardsCollected flag carries the outcome to OnDestroyMediator, which
 * uses it to choose the callback and to decide whether the home button is updated.
 */
#include "src/events/roadtrip/MediatorRoadTripScreenRewards.h"

#include <utility>

#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/economy/Economy.h"
#include "src/foundation/SharedData.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/ScreenHome.h"
#include "src/ui/UI.h"
#include "src/ui/UIRoadTripWindows.h"

namespace game {

// When no window is due, Init already calls DestroyMediator, so a caller must not count on the
// returned mediator still running.
MediatorRoadTripScreenRewards* MediatorRoadTripScreenRewards::Create(
    SharedData& shared, std::function<void()> onContinue, std::function<void()> onCollected) {
  auto* mediator = ManagedObject::Create<MediatorRoadTripScreenRewards>();
  mediator->Init(shared, std::move(onContinue), std::move(onCollected));
  return mediator;
}

void MediatorRoadTripScreenRewards::Init(SharedData& sharedData, std::function<void()> onContinue,
                                         std::function<void()> onCollected) {
  BaseMediator::Init(*sharedData.mediatorManager);
  shared = &sharedData;
  OnContinue = std::move(onContinue);
  OnCollected = std::move(onCollected);
  rewardsCollected = false;
  // Must exist before CheckForRewards, which closes it without a null check as its first step.
  preview = std::make_unique<RoadTripPrizePreview>(*shared);
  CheckForRewards();
}

void MediatorRoadTripScreenRewards::CheckForRewards() {
  // Drops the preview of an earlier check, including its scheduled calls, before a window is
  // chosen.
  preview->Close();
  Economy& economy = *shared->economy;
  UI* interface = shared->UI;
  const engine::Ref<MediatorRoadTripScreenRewards> self = this;
  const int trip = economy.GetRoadTrip();
  // Asked before the end rewards, so a trip that reports both gets the rewards window.
  if (economy.RoadTrip_HasUncollectedMilestones()) {
    UIRoadTripScreenRewards* window = interface ? interface->roadTripScreenRewards.Get() : nullptr;
    if (window) {
      window->Show(false);
      window->SetActions([self] {
        if (MediatorRoadTripScreenRewards* flow = self.Get()) flow->ScreenRewards_OnCollect();
      });
      window->ShowButton(true, false);
      window->SetRewardsDetails(trip);
      // The bar's second value is the item count of the milestone after the completed ones: with 0
      // completed it is the count for milestone 1. The end window below passes the items actually
      // collected instead.
      window->SetProgress(
          0,
          Economy::RoadTrip_GetMilestoneItemsCount(economy.RoadTrip_GetCompletedMilestones() + 1),
          BAR_DURATION, 0.0f);
    }
    preview->Open(window ? window->GetScreenPointForSpherePrize() : engine::Vector3{},
                  window ? window->GetScreenPointForGlassesPrize() : engine::Vector3{});
    return;
  }
  if (economy.RoadTrip_HasUncollectedEndRewards()) {
    UIRoadTripScreenEnd* window = interface ? interface->roadTripScreenEnd.Get() : nullptr;
    if (window) {
      window->Show(false);
      window->SetActions([self] {
        if (MediatorRoadTripScreenRewards* flow = self.Get()) flow->ScreenEnd_OnExit();
      });
      window->SetRewardsDetails(trip);
      window->SetProgress(0, economy.RoadTrip_GetCollectItems(), BAR_DURATION, 0.0f);
    }
    preview->Open(window ? window->GetScreenPointForSpherePrize() : engine::Vector3{},
                  window ? window->GetScreenPointForGlassesPrize() : engine::Vector3{});
    return;
  }
  // Neither window is due. Coming from Init, rewardsCollected is still false, so the destruction
  // picks OnContinue.
  DestroyMediator();
}

void MediatorRoadTripScreenRewards::ScreenRewards_OnCollect() {
  Economy& economy = *shared->economy;
  // Set before DestroyMediator, since OnDestroyMediator reads it to pick OnCollected.
  rewardsCollected = true;
  if (UIRoadTripScreenRewards* window =
          shared->UI ? shared->UI->roadTripScreenRewards.Get() : nullptr) {
    window->ShowButton(false, false);
  }
  // The trip, the level and the time since joining are read before the reset below, so the reports
  // describe the trip that was just completed and do not depend on what the reset clears.
  const int trip = economy.GetRoadTrip();
  if (GameAnalyticsController* analytics = shared->gameAnalyticsController) {
    const int level = economy.GetLastUnlockedLevel();
    analytics->LogRoadTripAction(RoadTripAction::Completed, level,
                                 economy.RoadTrip_GetTimeSinceJoined());
    analytics->LogLUTAction(LUTAction::Unlocked, trip, level);
  }
  // The milestones and the trip are recorded while the trip's progress still stands; the reset
  // follows them.
  economy.RoadTrip_AddCompletedMilestones();
  economy.AddCompletedRoadTrip(trip);
  economy.RoadTrip_ResetProgress();
  SelectRoadTripBall();
  DestroyMediator();
}

// Makes the road-trip ball the selected one and swaps the view in play. The economy decides first:
// the views are touched only after it accepts the selection.
void MediatorRoadTripScreenRewards::SelectRoadTripBall() {
  Economy& economy = *shared->economy;
  if (economy.GetSelectedSphere() == VantuSphereModels::RoadTrip) return;
  // Not owned: the selection and the ball in play stay; the trip still counts as completed.
  if (!economy.SelectSphere(VantuSphereModels::RoadTrip)) return;
  // The selection has already changed at this point; without a sphere manager only the view in
  // play stays as it was.
  SphereManager* views = shared->sphereManager;
  if (!views) return;
  // The old view is released before the new one is fetched, so the two are not held at once.
  if (shared->currentSphereView) views->ReleaseSphereView(shared->currentSphereView);
  VisualSphereView* view = views->GetSphereView(economy.GetSelectedSphere());
  if (view) {
    view->SetActive(true);
    view->SetFXActive(true);
  }
  // Called with a null view too, so currentSphereView does not go on pointing to the view released
  // above.
  shared->SetCurrentSphereView(view);
}

// Closes an uncompleted trip. rewardsCollected is left false, so OnContinue runs and the home
// button is not updated here.
void MediatorRoadTripScreenRewards::ScreenEnd_OnExit() {
  Economy& economy = *shared->economy;
  economy.RoadTrip_ResetProgress();
  if (shared->gameAnalyticsController) {
    shared->gameAnalyticsController->LogRoadTripAction(RoadTripAction::EndedUncompleted,
                                                       economy.GetLastUnlockedLevel(), {});
  }
  DestroyMediator();
}

void MediatorRoadTripScreenRewards::StopAni() {
  if (ani.IsActive()) ani.Kill();
}

void MediatorRoadTripScreenRewards::OnDestroyMediator() {
  UI* interface = shared->UI;
  // Both windows are hidden because nothing here records which one was opened.
  if (interface) {
    if (auto* window = interface->roadTripScreenRewards.Get()) window->Hide(false);
    if (auto* window = interface->roadTripScreenEnd.Get()) window->Hide(false);
  }
  ScreenHome* home = interface ? interface->screenHome.Get() : nullptr;
  UIRoadTripHomeButton* button = home ? home->roadTripHomeButton.Get() : nullptr;
  // Only a collect changes the button here, and only while both the home screen and the button are
  // visible.
  if (rewardsCollected && home && button && home->isVisible && button->isVisible) {
    Economy& economy = *shared->economy;
    // Asked after the collect has reset the progress, so it tells whether the player is in a trip
    // now. If so, the bar and countdown are refreshed; otherwise the button leaves.
    if (economy.RoadTrip_UserAttending()) {
      button->SetProgress(0, economy.RoadTrip_GetCollectItems(), BAR_DURATION, HOME_BAR_DELAY);
      button->SetDoubler(economy.RoadTrip_GetDoublerRemainingTime());
    } else {
      button->Hide(true);
    }
  }
  StopAni();
  preview->Close();
  // The chosen callback moves to a local and both members are emptied before it runs, so neither
  // can run later, even if the callback leads back here.
  std::function<void()> next = rewardsCollected ? std::move(OnCollected) : std::move(OnContinue);
  OnCollected = nullptr;
  OnContinue = nullptr;
  if (next) next();
  preview->End();
  BaseMediator::OnDestroyMediator();
}

}  // namespace game
