/*
 * Pays owed season rewards in a loop of check, collect and wait. CheckForRewards looks for an
 * uncollected milestone first and for season-end coins second, shows the matching window and
 * returns; with neither it ends the flow. The collect handler of that window changes the economy,
 * starts the particles and counters, logs the result and schedules another check through
 * CheckAfter. The check leaves its amounts in itemsAmount and coinsAmount for later steps, and
 * rewardsCollected tells the closing hook whether the home button may need a refresh.
 */
#include "src/events/season/MediatorSeasonScreenRewards.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/economy/Economy.h"
#include "src/economy/SeasonDetails.h"
#include "src/events/season/SeasonEndDate.h"
#include "src/foundation/SharedData.h"
#include "src/level/EnvironmentSetter.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/CoinParticles.h"
#include "src/ui/CoinsDisplay.h"
#include "src/ui/ScreenHome.h"
#include "src/ui/UI.h"
#include "src/ui/UISeasonWindows.h"

namespace game {

namespace {

// Labels that tell milestone prizes from season-end coins in the resource log.
constexpr const char* MILESTONE_CONTEXT = "Season_Milestone";
constexpr const char* END_CONTEXT = "Season_End";

int RoundEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// The type of the third argument picks the overload: a float is a duration in seconds, an int is a
// number of particles.
void FlyParticles(CoinParticles* particles, engine::RectTransform* source, float seconds,
                  float homing) {
  if (!particles) return;
  particles->source = source;
  particles->Show(seconds, false, homing);
}

void FlyParticles(CoinParticles* particles, engine::RectTransform* source, int count,
                  float homing) {
  if (!particles) return;
  particles->source = source;
  particles->Show(count, false, homing);
}

}  // namespace

int MediatorSeasonScreenRewards::SeasonEndCoins(int items) {
  // The clamp keeps the result within 1000 to 9000 for any count. For 37 items t is 0.37 and the
  // sum 3960; integer division by 50 gives 79, so the payout is 3950.
  const float t = std::clamp(static_cast<float>(items) / 100.0f, 0.0f, 1.0f);
  return RoundEven(1000.0f + 8000.0f * t) / 50 * 50;
}

MediatorSeasonScreenRewards* MediatorSeasonScreenRewards::Create(SharedData& shared,
                                                                 std::function<void()> onContinue) {
  auto* mediator = ManagedObject::Create<MediatorSeasonScreenRewards>();
  mediator->Init(shared, std::move(onContinue));
  return mediator;
}

void MediatorSeasonScreenRewards::Init(SharedData& sharedData, std::function<void()> onContinue) {
  BaseMediator::Init(*sharedData.mediatorManager);
  shared = &sharedData;
  OnContinue = std::move(onContinue);
  itemsAmount = 0;
  coinsAmount = 0;
  rewardsCollected = false;
  // With nothing owed this ends the flow at once, so the continuation can run inside Create,
  // before the caller has the returned pointer. OnContinue and shared must therefore be set before
  // this call.
  CheckForRewards();
}

// The delayed call is not kept or cancelled, so it may fire after the flow has ended; the Ref test
// then turns it into nothing.
void MediatorSeasonScreenRewards::CheckAfter(float seconds) {
  const engine::Ref<MediatorSeasonScreenRewards> self = this;
  engine::Tweens::DelayedCall(
      seconds,
      [self] {
        if (MediatorSeasonScreenRewards* flow = self.Get()) flow->CheckForRewards();
      },
      true);
}

void MediatorSeasonScreenRewards::CheckForRewards() {
  Economy& economy = *shared->economy;
  UI* interface = shared->UI;
  const engine::Ref<MediatorSeasonScreenRewards> self = this;
  if (economy.Season_HasUncollectedMilestones()) {
    const auto details = SeasonDetails::currentSeasonDetails();
    if (!details) {
      // A season an update removed: its prizes are unknown, so the milestone stays owed.
      engine::Log::Warning(
          "[MediatorSeasonScreenRewards] a milestone is owed but there is no season asset: "
          "nothing paid");
      DestroyMediator();
      return;
    }
    const int completed = economy.Season_GetCompletedMilestones();
    // The milestone owed is the one after those completed. With one completed, the window shows
    // the second and its target of 70 items.
    const int target = Economy::Season_GetMilestoneItemsCount(completed + 1);
    if (UISeasonScreenRewardsContainer* window =
            interface ? interface->uiSeasonScreenRewardsContainer.Get() : nullptr) {
      window->Show(false);
      window->SetActions([self] {
        if (MediatorSeasonScreenRewards* flow = self.Get()) flow->ScreenRewards_OnCollect();
      });
      // The previous collect hid this button, so it has to be shown again for each milestone.
      window->ShowButton(true, false);
      window->SetRewardsDetails(details->prizeCoins, details->prizeRVTickets);
      window->SetProgressCompletedMilestones(completed);
      window->SetMilestoneReward(completed + 1);
      // itemsAmount still holds the previous target, or 0 on the first check. Paying milestones 1
      // and 2 in one flow runs the bar from 0 to 40 and then from 40 to 70.
      window->SetProgress(itemsAmount, target, BAR_DURATION, 0.0f);
      window->SetSeasonsBadge(SeasonEndDate());
    }
    itemsAmount = target;
    return;
  }
  if (economy.Season_HasUncollectedSeasonEndRewards()) {
    // From here on itemsAmount is the collected total and no longer a bar target. Both amounts
    // must be set before the transition below, which scales them.
    itemsAmount = economy.Season_GetCollectItems();
    coinsAmount = SeasonEndCoins(itemsAmount);
    UISeasonScreenEndContainer* window =
        interface ? interface->uiSeasonScreenEndContainer.Get() : nullptr;
    if (window) {
      window->Show(false);
      window->SetActions([self] {
        if (MediatorSeasonScreenRewards* flow = self.Get()) flow->ScreenEnd_OnCollect();
      });
      window->ShowButton(true, false);
      window->ShowProgressBar(true);
    }
    // Draws the starting figures, no coins and all items, because the tween first waits
    // END_COUNT_DELAY and the window is already visible.
    SetScreenEndRewardsTransition(0.0f);
    // The tween's getter and setter share this value. It lives on the heap because both run long
    // after this method has returned.
    auto step = std::make_shared<float>(0.0f);
    ani = engine::Tweens::To([step] { return *step; },
                             [self, step](const float& value) {
                               *step = value;
                               if (MediatorSeasonScreenRewards* flow = self.Get()) {
                                 flow->SetScreenEndRewardsTransition(value);
                               }
                             },
                             1.0f, END_COUNT_DURATION)
              .SetEase(engine::EaseType::InSine)
              .SetDelay(END_COUNT_DELAY)
              .OnComplete([self] {
                // The flow may be gone when the count completes, so the UI is reached only through
                // a live flow.
                MediatorSeasonScreenRewards* flow = self.Get();
                UI* ui = flow ? flow->shared->UI : nullptr;
                if (UISeasonScreenEndContainer* end =
                        ui ? ui->uiSeasonScreenEndContainer.Get() : nullptr) {
                  end->ShowProgressBar(false);
                }
              });
    return;
  }
  DestroyMediator();
}

void MediatorSeasonScreenRewards::SetScreenEndRewardsTransition(float value) {
  // Halfway through a count of 3950 coins and 37 items, v is 0.5: coins show 1975, and 18.5 items
  // round to the even 18. Only the display changes here; the stored amounts stay whole for the
  // payout.
  const float v = std::clamp(value, 0.0f, 1.0f);
  const int coins = RoundEven(static_cast<float>(coinsAmount) * v);
  const int items =
      RoundEven(static_cast<float>(itemsAmount) - static_cast<float>(itemsAmount) * v);
  if (UISeasonScreenEndContainer* window =
          shared->UI ? shared->UI->uiSeasonScreenEndContainer.Get() : nullptr) {
    window->SetRewardsDetails(coins, items);
  }
}

void MediatorSeasonScreenRewards::ScreenRewards_OnCollect() {
  Economy& economy = *shared->economy;
  UI* interface = shared->UI;
  UISeasonScreenRewardsContainer* window =
      interface ? interface->uiSeasonScreenRewardsContainer.Get() : nullptr;
  rewardsCollected = true;
  // Hidden until the next check shows it again, so the player has no button to tap twice while the
  // flow waits.
  if (window) window->ShowButton(false, false);
  // The count goes up before the payment, so the value read next names the milestone being paid: 1
  // for coins, 2 for tickets, 3 for the world and ball.
  economy.Season_AddCompletedMilestones();
  const int milestone = economy.Season_GetCompletedMilestones();
  const auto details = SeasonDetails::currentSeasonDetails();
  GameAnalyticsController* analytics = shared->gameAnalyticsController;
  const int level = economy.GetLastUnlockedLevel();
  const engine::TimeSpan sinceJoined = economy.Season_GetTimeSinceJoined();
  // The coin and ticket branches raise this to NEXT_CHECK, which gives their particles some time
  // before the next window. The third milestone has none here and keeps the short wait.
  float next = NEXT_CHECK_SHORT;
  if (milestone == 1 && details) {
    economy.AddCoins(details->prizeCoins);
    if (interface) {
      FlyParticles(interface->coinParticlesBig.Get(),
                   window ? window->GetParticleSource(1) : nullptr, PARTICLES_SECONDS, COIN_HOMING);
      if (interface->displayCoins) {
        // The economy already holds the prize; the counter alone lags behind, so that it starts to
        // climb as the coins arrive.
        interface->displayCoins->SetValueAnimated(economy.GetCoins(), COIN_COUNT_DELAY);
      }
    }
    if (analytics) {
      analytics->LogSeasonAction(economy.GetSeason(), SeasonAction::Milestone1, level, sinceJoined);
      analytics->LogResources(ResCurrency::Coin, ResAction::Earn, MILESTONE_CONTEXT,
                              details->prizeCoins, level);
    }
    next = NEXT_CHECK;
  } else if (milestone == 2 && details) {
    economy.AddRVTickets(details->prizeRVTickets);
    if (interface) {
      FlyParticles(interface->rvTicketParticlesSmall.Get(),
                   window ? window->GetParticleSource(2) : nullptr, details->prizeRVTickets,
                   TICKET_HOMING);
      if (interface->displayRVTickets) {
        interface->displayRVTickets->SetValueAnimated(economy.GetRVTickets(), TICKET_COUNT_DELAY);
      }
    }
    if (analytics) {
      analytics->LogSeasonAction(economy.GetSeason(), SeasonAction::Milestone2, level, sinceJoined);
      GameAnalyticsController::LogRVTicket_Earned(details->prizeRVTickets, RVTicketSource::Free);
      analytics->LogResources(ResCurrency::RVTicket, ResAction::Earn, MILESTONE_CONTEXT,
                              details->prizeRVTickets, level);
    }
    next = NEXT_CHECK;
  } else if (milestone == 3) {
    GrantSeasonPrize();
    if (analytics) {
      analytics->LogSeasonAction(economy.GetSeason(), SeasonAction::Completed, level, sinceJoined);
    }
  }
  CheckAfter(next);
}

void MediatorSeasonScreenRewards::GrantSeasonPrize() {
  Economy& economy = *shared->economy;
  const int32_t world = shared->GetSpecialEnvironment();
  // Zero or a negative number means the season has no special world, and the selected environment
  // then stays as it is.
  if (world > 0) {
    economy.AquireEnvironment(world, 0);
    economy.SelectEnvironment(world, false);
    if (EnvironmentSetter* setter = EnvironmentSetter::instance()) {
      // Selecting changes the economy's choice; the scene follows through this call, which reads
      // the selection back.
      setter->SetUpEnvironment(economy.GetSelectedEnvironment());
      const CameraOperator* camera =
          shared->gameplay ? shared->gameplay->GetCameraOperator() : nullptr;
      setter->RefreshSnow(shared->gameplay ? shared->gameplay->GetVantuTarget() : nullptr,
                          camera ? camera->theCamera.Get() : nullptr);
    }
  }
  const VantuSphereModels ball = shared->GetSpecialSphere();
  // The steps below, including the hiding of the home button, run only when the season has a
  // special ball.
  if (ball == VantuSphereModels::none) return;
  economy.AquireSphere(ball, 0);
  economy.SelectSphere(ball);
  if (SphereManager* views = shared->sphereManager) {
    // The old view goes back to the manager before the new one is requested. SetCurrentSphereView
    // comes last, once the new view is active and its controller has been passed to the gameplay.
    if (shared->currentSphereView) views->ReleaseSphereView(shared->currentSphereView);
    VisualSphereView* view = views->GetSphereView(economy.GetSelectedSphere());
    if (view) {
      view->SetActive(true);
      view->SetFXActive(true);
    }
    VisualSphereGameController* controller = SphereManager::PrepareForGame(view);
    if (shared->gameplay && controller) shared->gameplay->SetVisualSphereGameController(controller);
    shared->SetCurrentSphereView(view);
  }
  ScreenHome* home = shared->UI ? shared->UI->screenHome.Get() : nullptr;
  if (UISeasonHomeContainer* button = home ? home->uiSeasonHomeContainer.Get() : nullptr) {
    button->Hide(false);
  }
}

void MediatorSeasonScreenRewards::ScreenEnd_OnCollect() {
  Economy& economy = *shared->economy;
  UI* interface = shared->UI;
  UISeasonScreenEndContainer* window =
      interface ? interface->uiSeasonScreenEndContainer.Get() : nullptr;
  rewardsCollected = true;
  if (window) window->ShowButton(false, false);
  // Pays the full amount worked out by CheckForRewards, even if the player collects while the
  // window is still counting up.
  economy.AddCoins(coinsAmount);
  // The next check relies on this reset to find the season end no longer owed. The payout is
  // unaffected, since coinsAmount was computed earlier from the item count.
  economy.Season_ResetProgress();
  if (interface) {
    FlyParticles(interface->coinParticlesBig.Get(), window ? window->GetParticleSource() : nullptr,
                 PARTICLES_SECONDS, COIN_HOMING);
    if (interface->displayCoins) {
      interface->displayCoins->SetValueAnimated(economy.GetCoins(), COIN_COUNT_DELAY);
    }
  }
  if (GameAnalyticsController* analytics = shared->gameAnalyticsController) {
    const int level = economy.GetLastUnlockedLevel();
    analytics->LogSeasonAction(economy.GetSeason(), SeasonAction::EndedUncompleted, level, {});
    analytics->LogResources(ResCurrency::Coin, ResAction::Earn, END_CONTEXT, coinsAmount, level);
  }
  CheckAfter(NEXT_CHECK);
}

void MediatorSeasonScreenRewards::StopAni() {
  if (ani.IsActive()) ani.Kill();
}

void MediatorSeasonScreenRewards::OnDestroyMediator() {
  UI* interface = shared->UI;
  if (interface) {
    if (auto* window = interface->uiSeasonScreenRewardsContainer.Get()) window->Hide(false);
    if (auto* window = interface->uiSeasonScreenEndContainer.Get()) window->Hide(false);
  }
  ScreenHome* home = interface ? interface->screenHome.Get() : nullptr;
  UISeasonHomeContainer* button = home ? home->uiSeasonHomeContainer.Get() : nullptr;
  // The button is redrawn only if this flow paid something and the player can see it. When the
  // user no longer attends the season, it is hidden instead.
  if (rewardsCollected && home && button && home->isVisible && button->isVisible) {
    Economy& economy = *shared->economy;
    if (economy.Season_UserAttending()) {
      button->SetCompletedMilestones(economy.Season_GetCompletedMilestones());
      button->SetProgress(0, economy.Season_GetCollectItems(), BAR_DURATION, 1.25f);
      button->SetDoubler(economy.Season_GetDoublerRemainingTime());
    } else {
      button->Hide(true);
    }
  }
  // Stopped before the continuation runs, so the count no longer writes to the end window while
  // another flow is starting.
  StopAni();
  // Moved out and cleared first, so the continuation cannot be run a second time from the member.
  std::function<void()> next = std::move(OnContinue);
  OnContinue = nullptr;
  if (next) next();
  BaseMediator::OnDestroyMediator();
}

}  // namespace game
