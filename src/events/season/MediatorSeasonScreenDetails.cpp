/*
 * Runs one visit to the season details window, from showing it to handing control to a
 * continuation. Init fills the window from the economy and subscribes to rewarded-ad results. A
 * claim goes through the handshake, and both its direct grant and a later ad result lead to
 * OnRewardedSuccess_Claim, which starts the doubler and redraws the countdown. Exit calls
 * DestroyMediator, whose hook drops the subscription, hides the window and runs the continuation.
 */
#include "src/events/season/MediatorSeasonScreenDetails.h"

#include <utility>

#include "src/economy/Economy.h"
#include "src/economy/SeasonDetails.h"
#include "src/events/season/SeasonEndDate.h"
#include "src/foundation/SharedData.h"
#include "src/services/AdViewInfo.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/ScreenHome.h"
#include "src/ui/UI.h"
#include "src/ui/UISeasonWindows.h"

namespace game {

MediatorSeasonScreenDetails* MediatorSeasonScreenDetails::Create(SharedData& shared,
                                                                 std::function<void()> onContinue) {
  auto* mediator = ManagedObject::Create<MediatorSeasonScreenDetails>();
  mediator->Init(shared, std::move(onContinue));
  return mediator;
}

UISeasonScreenDetailsContainer* MediatorSeasonScreenDetails::Window() const {
  // Looked up again at each use rather than cached, and callers test for null, so the doubler is
  // still granted when there is no window.
  return shared && shared->UI ? shared->UI->uiSeasonScreenDetailsContainer.Get() : nullptr;
}

void MediatorSeasonScreenDetails::Init(SharedData& sharedData, std::function<void()> onContinue) {
  BaseMediator::Init(*sharedData.mediatorManager);
  shared = &sharedData;
  OnContinue = std::move(onContinue);
  handshake = std::make_unique<RewardedHandshake>(*shared, currentAdPlacement);
  handshake->legacyHooks = true;
  Economy& economy = *shared->economy;

  // The callbacks below can outlive the flow, so they hold this Ref and test it: a tap or an ad
  // result that comes too late does nothing.
  const engine::Ref<MediatorSeasonScreenDetails> self = this;
  if (UISeasonScreenDetailsContainer* window = Window()) {
    window->Show(false);
    window->SetActions(
        [self] {
          if (MediatorSeasonScreenDetails* flow = self.Get()) flow->ScreenDetails_OnClaim();
        },
        [self] {
          if (MediatorSeasonScreenDetails* flow = self.Get()) flow->ScreenDetails_OnExit();
        });
    window->SetCompletedMilestones(economy.Season_GetCompletedMilestones());
    window->SetProgress(0, economy.Season_GetCollectItems(), BAR_DURATION, BAR_DELAY);
    window->SetDoubler(economy.Season_GetDoublerRemainingTime());
    window->SetSeasonsBadge(SeasonEndDate());
  }
  if (AdController* ads = AdController::Instance()) {
    rewardedResultToken = ads->RewardedResultEvent.Add(this, [self](const AdViewInfo& info) {
      if (MediatorSeasonScreenDetails* flow = self.Get()) flow->OnRewardedAdResult(info);
    });
  }
}

void MediatorSeasonScreenDetails::ScreenDetails_OnClaim() {
  // The grant may come after the flow ended (the ticket's hand-over): it then does nothing.
  const engine::Ref<MediatorSeasonScreenDetails> self = this;
  handshake->Request(AdPlacement::SeasonItemsDoubler, waitingForSeasonItemsDoubler, [self] {
    if (MediatorSeasonScreenDetails* flow = self.Get()) flow->OnRewardedSuccess_Claim();
  });
}

void MediatorSeasonScreenDetails::OnRewardedAdResult(const AdViewInfo& info) {
  // Passes the same placement and waiting flag that ScreenDetails_OnClaim gave to Request, which
  // ties an ad result to the claim that asked for it.
  handshake->Result(info, GameSessionStatus::Menu,
                    {{AdPlacement::SeasonItemsDoubler, &waitingForSeasonItemsDoubler,
                      [this] { OnRewardedSuccess_Claim(); }}});
}

void MediatorSeasonScreenDetails::OnRewardedSuccess_Claim() {
  Economy& economy = *shared->economy;
  // Started before the remaining time is read, so the window shows the new countdown and not the
  // old one.
  economy.Season_StartDoubler();
  if (UISeasonScreenDetailsContainer* window = Window()) {
    window->SetDoubler(economy.Season_GetDoublerRemainingTime());
  }
  if (shared->gameAnalyticsController) {
    shared->gameAnalyticsController->LogSeasonAction(economy.GetSeason(),
                                                     SeasonAction::RVDoubler_ScreenDetails,
                                                     economy.GetLastUnlockedLevel(), {});
  }
}

void MediatorSeasonScreenDetails::ScreenDetails_OnExit() { DestroyMediator(); }

void MediatorSeasonScreenDetails::OnDestroyMediator() {
  if (AdController* ads = AdController::Instance()) {
    ads->RewardedResultEvent.Remove(rewardedResultToken);
  }
  if (UISeasonScreenDetailsContainer* window = Window()) window->Hide(false);
  if (ScreenHome* home = shared->UI ? shared->UI->screenHome.Get() : nullptr) {
    if (UISeasonHomeContainer* button = home->uiSeasonHomeContainer.Get()) {
      button->SetDoubler(shared->economy->Season_GetDoublerRemainingTime());
    }
  }
  // Taken out of the member before the call, so it runs at most once. The window is already hidden
  // by now, so the continuation may open another, but this mediator is still registered:
  // DestroyMediator deregisters it after the hook returns.
  std::function<void()> next = std::move(OnContinue);
  OnContinue = nullptr;
  if (next) next();
  BaseMediator::OnDestroyMediator();
}

}  // namespace game
