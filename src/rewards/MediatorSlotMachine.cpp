/*
 * Runs one slot machine visit, from working out the payout to handing control back. Init fixes the
 * deal before the player can press anything, so the spinning reels only reveal a result that is
 * already settled. From there phase moves one way: OnSpin leaves Ready, the reels' completion
 * callback leaves Spinning, and OnCollect leaves Result, pays and tears the mediator down.
 * OnDestroyMediator unhooks the reels and runs the continuation, so the caller regains control
 * there and not in OnCollect.
 */
#include "src/rewards/MediatorSlotMachine.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "src/economy/Economy.h"
#include "src/economy/EconomySettings.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/rewards/SlotsBehaviour.h"
#include "src/services/upper/AnalyticsEnums.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/CoinParticles.h"
#include "src/ui/UI.h"

namespace game {
namespace {

constexpr const char* TAG = "[MediatorSlotMachine] ";

void Stream(CoinParticles* particles) {
  if (particles) {
    particles->Show(MediatorSlotMachine::STREAM_SECONDS, false,
                    MediatorSlotMachine::STREAM_AFFECT_LIFETIME);
  }
}

}  // namespace

// Reels draw in order from one seeded sequence, so the order of the triple matters as well as its
// contents. Two CoinsFew reels drawing 3 and 7 get amounts 30 and 70, and coins becomes 100.
MediatorSlotMachine::Deal MediatorSlotMachine::DealFor(const std::array<SlotsPrize, 3>& prize,
                                                       int spins) {
  Deal result;
  result.prize = prize;
  // Seeding would otherwise make random results elsewhere in the game repeat after each deal. Any
  // new early return must still reach the SetState below.
  const engine::RandomState saved = engine::Random::GetState();
  // Spin 4 seeds with 4 + 13 = 17. Changing the offset changes the payout of every spin number.
  engine::Random::InitState(spins + SEED_OFFSET);
  for (size_t reel = 0; reel < prize.size(); ++reel) {
    int amount = 0;
    // Integer ranges include both ends, so each draw's upper bound is one past.
    switch (prize[reel]) {
      case SlotsPrize::CoinsFew:
        amount = 10 * engine::Random::Range(3, 10);
        result.coins += amount;
        break;
      case SlotsPrize::CoinsMany:
        amount = 10 * engine::Random::Range(30, 100);
        result.coins += amount;
        break;
      case SlotsPrize::TicketsFew:
        amount = engine::Random::Range(3, 10);
        result.tickets += amount;
        break;
      case SlotsPrize::TicketsMany:
        amount = 10 * engine::Random::Range(2, 6);
        result.tickets += amount;
        break;
      case SlotsPrize::RVTicket:
        amount = 1;
        result.rvTickets += amount;
        break;
      // Neither case draws a number, so such a reel does not shift the draws of the reels after
      // it. Its amount stays 0.
      case SlotsPrize::Nothing:
      case SlotsPrize::Jackpot:
        break;
    }
    result.amounts[reel] = amount;
  }
  engine::Random::SetState(saved);
  return result;
}

std::string MediatorSlotMachine::PrizeLine(SlotsPrize prize, int amount) {
  switch (prize) {
    case SlotsPrize::CoinsFew:
    case SlotsPrize::CoinsMany:
    case SlotsPrize::TicketsFew:
    case SlotsPrize::TicketsMany:
    case SlotsPrize::RVTicket:
      return "+" + std::to_string(amount);
    case SlotsPrize::Nothing:
    case SlotsPrize::Jackpot:
      break;
  }
  return {};
}

MediatorSlotMachine* MediatorSlotMachine::Create(SharedData& shared, SlotsBehaviour& reels,
                                                 std::function<void()> onContinue,
                                                 std::string context) {
  auto* mediator = ManagedObject::Create<MediatorSlotMachine>();
  mediator->Init(shared, reels, std::move(onContinue), std::move(context));
  return mediator;
}

void MediatorSlotMachine::Init(SharedData& sharedData, SlotsBehaviour& slots,
                               std::function<void()> done, std::string caller) {
  BaseMediator::Init(*sharedData.mediatorManager);
  shared = &sharedData;
  reels = &slots;
  OnContinue = std::move(done);
  context = std::move(caller);
  phase = Phase::Ready;
  Economy* economy = shared->economy;
  // Without an economy the deal falls back to spin 0 and a value-initialised triple.
  const int spins = economy ? economy->GetSlotsSpins() : 0;
  deal = DealFor(economy ? economy->GetSlotsPrize() : std::array<SlotsPrize, 3>{}, spins);
  UIPublicEvents::FireOnSlotsEnter(MachineSource());
  // The level's entry parked the reels for this very triple; the same triple keeps them there.
  slots.SetPrize(deal.prize);
}

engine::AudioSource* MediatorSlotMachine::MachineSource() const {
  const SlotsBehaviour* slots = reels.Get();
  return slots ? slots->audioSourceSlots.Get() : nullptr;
}

void MediatorSlotMachine::OnSpin() {
  SlotsBehaviour* slots = reels.Get();
  if (phase != Phase::Ready || !slots) {
    engine::Log::Warning(std::string(TAG) + "spin pressed outside the ready phase: ignored");
    return;
  }
  // Set before the animation starts, so a second press is ignored and a completion that arrives at
  // once already finds Spinning.
  phase = Phase::Spinning;
  // The callback is stored in the reels and may outlive this mediator, so it goes through a Ref
  // that can turn up empty instead of a raw this.
  const engine::Ref<MediatorSlotMachine> self = this;
  slots->OnSpinComplete = [self] {
    if (MediatorSlotMachine* flow = self.Get()) flow->OnSpinComplete();
  };
  slots->StartSpinAni();
}

void MediatorSlotMachine::OnSpinComplete() {
  // Drops a repeated or late completion, which would otherwise reopen collecting after the payout.
  if (phase != Phase::Spinning) return;
  phase = Phase::Result;
}

void MediatorSlotMachine::OnCollect() {
  if (phase != Phase::Result) {
    engine::Log::Warning(std::string(TAG) + "collect pressed before the reels stopped: ignored");
    return;
  }
  // Closed before anything is granted, so a second press, or a call made from within the grants,
  // cannot pay twice.
  phase = Phase::Ended;
  Economy* economy = shared->economy;
  UI* ui = shared->UI;
  GameAnalyticsController* analytics = shared->gameAnalyticsController;
  const int level = economy ? economy->GetLastUnlockedLevel() : 0;
  const std::string item = "SlotMachine_" + context;
  if (economy) {
    if (deal.coins > 0) {
      economy->AddCoins(deal.coins);
      if (ui) Stream(ui->coinParticlesBig.Get());
      if (analytics) {
        analytics->LogResources(ResCurrency::Coin, ResAction::Earn, item, deal.coins, level);
      }
    }
    if (deal.tickets > 0) {
      economy->AddTickets(deal.tickets, EconomySettings::GetMaxTickets());
      if (ui) Stream(ui->ticketParticlesBig.Get());
      if (analytics) {
        analytics->LogResources(ResCurrency::Ticket, ResAction::Earn, item, deal.tickets, level);
      }
    }
    if (deal.rvTickets > 0) {
      economy->AddRVTickets(deal.rvTickets);
      if (ui && ui->rvTicketParticlesSmall) ui->rvTicketParticlesSmall->Show(deal.rvTickets);
      GameAnalyticsController::LogRVTicket_Earned(deal.rvTickets, RVTicketSource::RV);
      if (analytics) {
        analytics->LogResources(ResCurrency::RVTicket, ResAction::Earn, item, deal.rvTickets,
                                level);
      }
    }
    // Outside the prize checks, so a spin that paid nothing is counted too.
    economy->AddSlotsSpin();
  }
  GameEvents::Fire_OnSpinSlots();
  DestroyMediator();
}

void MediatorSlotMachine::OnDestroyMediator() {
  UIPublicEvents::FireOnSlotsExit(MachineSource());
  if (SlotsBehaviour* slots = reels.Get()) slots->OnSpinComplete = nullptr;
  if (phase != Phase::Ended) phase = Phase::Ended;
  if (OnContinue) {
    // The member is emptied before the call, so the continuation runs once even if it leads back
    // here. The explicit nullptr is needed because a moved-from std::function has an unspecified
    // state.
    std::function<void()> next = std::move(OnContinue);
    OnContinue = nullptr;
    next();
  }
}

}  // namespace game
