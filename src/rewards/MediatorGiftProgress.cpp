/*
 * Runs one gift offer on its window: Create builds the flow, Init fills the window, and the two
 * rewarded requests or the continue tap move it on. The economy's saved percent is only read
 * during the offer, while changes gather in the flow's own copy of the gift. Once closing is set,
 * further taps and grants are dropped, and teardown hides the window and hands the gift to the
 * continuation. RunAsStart wraps the same flow with its own preparation and an end step that
 * grants, saves and returns to the menu.
 */
#include "src/rewards/MediatorGiftProgress.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/economy/Economy.h"
#include "src/foundation/FlowStartTargets.h"
#include "src/foundation/SharedData.h"
#include "src/services/AdViewInfo.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/CodeBuiltLayout.h"
#include "src/ui/ScreenGiftProgress.h"
#include "src/ui/SphereSprites.h"
#include "src/ui/UI.h"

namespace game {
namespace {

constexpr const char* TAG = "[MediatorGiftProgress] ";

}  // namespace

MediatorGiftProgress* MediatorGiftProgress::Create(SharedData& shared, ScreenGiftProgress& window,
                                                   const GiftProgress& gift, Done onContinue) {
  auto* mediator = ManagedObject::Create<MediatorGiftProgress>();
  mediator->Init(shared, window, gift, std::move(onContinue));
  return mediator;
}

// The percent is read afresh for each calculation and is 0 when there is no economy. The fill
// steps therefore start from the stored value, not from what the window shows.
int MediatorGiftProgress::Saved() const {
  return shared->economy ? shared->economy->GetGiftProgressPercent() : 0;
}

void MediatorGiftProgress::Init(SharedData& sharedData, ScreenGiftProgress& screen,
                                const GiftProgress& offer, Done done) {
  BaseMediator::Init(*sharedData.mediatorManager);
  shared = &sharedData;
  window = &screen;
  // The offer is copied, so the caller's object may go away as soon as Create returns; RunAsStart
  // passes a local.
  gift = offer;
  OnContinue = std::move(done);
  handshake.emplace(sharedData, currentAdPlacement);

  const GiftProgress::Fill fill = gift.Offer(Saved());
  screen.Show(false);
  screen.SetDetails(fill.current, fill.previous, GiftProgress::PERCENT_CLAIM, true);
  // The callbacks hold a Ref and test it before use, so a tap or an ad result that finds the flow
  // gone does nothing.
  const engine::Ref<MediatorGiftProgress> self = this;
  screen.SetActions(
      [self] {
        if (MediatorGiftProgress* flow = self.Get()) flow->OnClaimProgress();
      },
      [self] {
        if (MediatorGiftProgress* flow = self.Get()) flow->OnClaimGift();
      },
      [self] {
        if (MediatorGiftProgress* flow = self.Get()) flow->OnGiftContinue();
      });
  LogAction(GiftAction::ShowScreen);
  if (AdController* ads = AdController::Instance()) {
    rewardedResultToken = ads->RewardedResultEvent.Add(this, [self](const AdViewInfo& info) {
      if (MediatorGiftProgress* flow = self.Get()) flow->OnRewardedAdResult(info);
    });
  }
}

void MediatorGiftProgress::OnClaimProgress() {
  if (closing) return;
  const engine::Ref<MediatorGiftProgress> self = this;
  // The same grant handler is given here and in OnRewardedAdResult, paired with this placement's
  // own waiting flag, which keeps the two offers apart.
  handshake->Request(AdPlacement::boost_gift_RV, waitingForClaimProgress, [self] {
    if (MediatorGiftProgress* flow = self.Get()) flow->OnProgressGranted();
  });
}

void MediatorGiftProgress::OnClaimGift() {
  if (closing) return;
  const engine::Ref<MediatorGiftProgress> self = this;
  handshake->Request(AdPlacement::unlock_gift_RV, waitingForClaimGift, [self] {
    if (MediatorGiftProgress* flow = self.Get()) flow->OnGiftGranted();
  });
}

void MediatorGiftProgress::OnRewardedAdResult(const AdViewInfo& info) {
  const engine::Ref<MediatorGiftProgress> self = this;
  handshake->Result(info, std::nullopt,
                    {{AdPlacement::boost_gift_RV, &waitingForClaimProgress,
                      [self] {
                        if (MediatorGiftProgress* flow = self.Get()) flow->OnProgressGranted();
                      }},
                     {AdPlacement::unlock_gift_RV, &waitingForClaimGift, [self] {
                        if (MediatorGiftProgress* flow = self.Get()) flow->OnGiftGranted();
                      }}});
}

void MediatorGiftProgress::OnProgressGranted() {
  if (closing) return;
  // Accelerate reports through `closes` whether this step ends the offer. If it stays false, the
  // window remains open for another action; if true, the closing delay starts and later taps are
  // dropped.
  bool closes = false;
  const GiftProgress::Fill fill = gift.Accelerate(Saved(), closes);
  if (ScreenGiftProgress* screen = window.Get()) {
    screen->SetDetails(fill.current, fill.previous, GiftProgress::PERCENT_CLAIM, false);
  }
  if (closes) CloseAfter(GiftProgress::ACCELERATE_CLOSE_DELAY);
  LogAction(GiftAction::Accelerate);
}

void MediatorGiftProgress::OnGiftGranted() {
  // A second grant must not open the gift again, and none counts once the close has begun.
  if (closing || gift.openedGift) return;
  // The gift opens before the window is looked up, so the result still reaches the continuation
  // when the window is gone.
  gift.Open();
  if (ScreenGiftProgress* screen = window.Get()) {
    if (gift.giftRewardIsCoins) {
      screen->SetRewardCoins(gift.giftRewardCoins);
    } else {
      screen->SetRewardSphere(SphereSprites::GetSprite(gift.giftRewardSphere));
    }
    screen->StartOpen();
  }
  CloseAfter(GiftProgress::OPEN_CLOSE_DELAY);
  LogAction(GiftAction::OpenGift);
}

void MediatorGiftProgress::OnGiftContinue() {
  if (closing) return;
  LogAction(gift.ContinueAction(Saved()));
  closing = true;
  DestroyMediator();
}

void MediatorGiftProgress::CloseAfter(float delay) {
  // Set before the wait rather than at its end, so the continue button or a late ad result cannot
  // act during the delay.
  closing = true;
  const engine::Ref<MediatorGiftProgress> self = this;
  closeCall = engine::Tweens::DelayedCall(
      delay,
      [self] {
        if (MediatorGiftProgress* flow = self.Get()) flow->DestroyMediator();
      },
      true);
}

void MediatorGiftProgress::OnDestroyMediator() {
  closeCall.Kill();
  if (AdController* ads = AdController::Instance()) {
    ads->RewardedResultEvent.Remove(rewardedResultToken);
  }
  if (ScreenGiftProgress* screen = window.Get()) {
    screen->StopIdle();
    screen->Hide(false);
  }
  // The continuation is moved out and cleared before the call, so it runs at most once even if it
  // leads back here. It receives a reference to this flow's gift and must copy what it needs
  // later.
  if (OnContinue) {
    Done done = std::move(OnContinue);
    OnContinue = nullptr;
    done(gift);
  }
  BaseMediator::OnDestroyMediator();
}

void MediatorGiftProgress::LogAction(GiftAction action) const {
  if (shared->gameAnalyticsController) {
    shared->gameAnalyticsController->LogGiftAction(
        action, shared->economy ? shared->economy->GetLastUnlockedLevel() : 0);
  }
}

void MediatorGiftProgress::RunAsStart(SharedData& shared) {
  Economy* economy = shared.economy;
  UI* ui = shared.UI;
  if (!economy || !ui || !ui->canvasMainRT || !shared.mediatorManager) {
    engine::Log::Error(std::string(TAG) + "no economy, interface or mediator manager");
    return;
  }
  GiftProgress offer;
  offer.Prepare(economy->GetAllInventoryValue(false), shared.GetRewardSphereGift(true),
                economy->GetGiftOpenCount(), economy->GetGiftProgressPercent());
  ScreenGiftProgress* window = ScreenGiftProgress::Of(*ui->canvasMainRT);
  CodeBuiltLayout::PlaceBelowCounters(*window, *ui);
  SharedData* context = &shared;
  // The end step applies the gift's own changes, then the coins, then makes one save that covers
  // both. The lambda keeps a pointer to the shared data, which therefore has to outlive the flow.
  Create(shared, *window, offer, [context](const GiftProgress& played) {
    Economy* bank = context->economy;
    if (!bank) return;
    played.ApplyAtEnd(*bank);
    if (played.earnedCoins > 0) bank->AddCoins(played.earnedCoins);
    if (played.earnedCoinsGift > 0 && context->gameAnalyticsController) {
      context->gameAnalyticsController->LogResources(ResCurrency::Coin, ResAction::Earn,
                                                     "LevelFinish_Gift", played.earnedCoinsGift,
                                                     bank->GetLastUnlockedLevel());
    }
    bank->Save();
    engine::Log::Info(std::string(TAG) + "the gift's progress is now " +
                      std::to_string(bank->GetGiftProgressPercent()) + "%; back to the menu");
    FlowStartTargets::BackToMenu();
  });
}

}  // namespace game
