/*
 * Runs a pachinko visit by linking the board's events, the window's buttons and the rewarded ad
 * results to one by-value copy of the player's record. Init fills the screen and subscribes. A
 * drop then leads through the board to OnTargetReached or OnBallLost, and both end in
 * AfterLanding, which either offers more balls or closes the game. Closing freezes the payout in
 * the piggyReward fields before NewGame overwrites the record, so the claim and the hammer work
 * from those fields, not from userData. The ended flag, set once on destruction, turns late button
 * presses and board events into no-ops.
 */
#include "src/rewards/MediatorPachinko.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "src/economy/Economy.h"
#include "src/economy/EconomySettings.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/rewards/PachinkoBoard.h"
#include "src/services/AdViewInfo.h"
#include "src/services/HapticFeedback.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/CoinParticles.h"
#include "src/ui/CoinsDisplay.h"
#include "src/ui/Overlay.h"
#include "src/ui/UI.h"
#include "src/ui/UIPachinko.h"

namespace game {
namespace {

constexpr const char* TAG = "[MediatorPachinko] ";

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; the target values below depend
// on this.
int Rounded(float value) { return static_cast<int>(engine::Mathf::RoundToEven(value)); }

}  // namespace

// Turns the worth of the player's balls into a pot and divides it by 0.6, 0.3 and 0.15 and by the
// ball count, in steps of 10. With 10000 owned, level 5 and 10 balls the pot is 500, and the
// result is 80, 170, 330, 170, 80.
std::array<int, 5> MediatorPachinko::TargetValues(int ownedValue, int lastUnlockedLevel,
                                                  int ballsPerGame, const Draw& draw) {
  const float balls = static_cast<float>(std::max(ballsPerGame, 1));
  // The level must be 0 or more: std::clamp needs its upper bound at or above the lower one, and
  // level 0 gives 1000. With nothing owned the pot is 10, and the clamps below then give 10, 50,
  // 100, 50, 10.
  const int pot = std::clamp(5 * Rounded(static_cast<float>(ownedValue) * 0.01f), 10,
                             1000 * (lastUnlockedLevel + 1));
  const float p = static_cast<float>(pot);
  int low = 10 * Rounded(p / 0.6f / balls * 0.1f);
  // A value at its ceiling is drawn anew so that rich players don't see the same number each game.
  // The upper bound of draw is excluded, so this gives 70, 80 or 90. Low, mid and high draw in
  // this order, which matters to a caller passing a seeded draw.
  if (low >= 90) low = 10 * draw(7, 10);
  low = std::clamp(low, 10, 90);
  int mid = 10 * Rounded(p / 0.3f / balls * 0.1f);
  if (mid >= 990) mid = 10 * draw(60, 100);
  mid = std::clamp(mid, 50, 990);
  int high = 10 * Rounded(p / 0.15f / balls * 0.1f);
  // The step here is 100 rather than 10, so a redrawn high value lies between 6000 and 9900.
  if (high >= 9990) high = 100 * draw(60, 100);
  high = std::clamp(high, 100, 9990);
  return {low, mid, high, mid, low};
}

// The parity of w decides which slot gets the main prize, so the two slots swap after each pair
// won. With a ball, w = 0 gives Ball in slot 0 and value 2 in slot 1; w = 1 gives Ball in slot 1
// and value 3 in slot 0. w must not be negative, as it forms the index.
std::array<PachinkoPrize, 2> MediatorPachinko::PrizeTypes(int w, bool withBall) {
  std::array<PachinkoPrize, 2> types{};
  const int first = w % 2, second = (w + 1) % 2;
  types[first] = withBall ? PachinkoPrize::Ball : PachinkoPrize::Coins;
  // The cast relies on the numeric values of PachinkoPrize: 1 to 3 with a ball, 2 or 3 without.
  // Renumbering the enumerators changes which prizes are offered.
  types[second] = static_cast<PachinkoPrize>(withBall ? (w + 1) % 3 + 1 : w % 2 + 2);
  return types;
}

MediatorPachinko* MediatorPachinko::Create(SharedData& shared, UIPachinko& window,
                                           PachinkoBehaviour& board,
                                           std::function<void()> onContinue) {
  auto* mediator = ManagedObject::Create<MediatorPachinko>();
  mediator->Init(shared, window, board, std::move(onContinue));
  return mediator;
}

// The order matters: the record is loaded and its prizes checked before the screen is filled from
// it, and the handshake must exist before a claim button or an ad result can use it.
void MediatorPachinko::Init(SharedData& sharedData, UIPachinko& screen, PachinkoBehaviour& toy,
                            std::function<void()> done) {
  BaseMediator::Init(*sharedData.mediatorManager);
  shared = &sharedData;
  OnContinue = std::move(done);
  window = &screen;
  board = &toy;
  handshake.emplace(sharedData, currentAdPlacement);

  userData = PachinkoUserData::GetInstance();
  // Only a record with no ball dropped and no game played needs setting up here; later games are
  // prepared by AfterLanding as the previous one ends. An unfinished game goes on with its saved
  // counts.
  if (userData.ballsDropped == 0 && userData.gamesPlayed == 0) NewGame();
  CheckPrizes();
  ballsToDrop = 1;
  ballsToDropMax = ballsDropPerGame;

  const engine::Ref<MediatorPachinko> self = this;
  // Wraps a member function as a button action that looks the mediator up at the time of the press
  // and does nothing if it is gone.
  auto call = [self](void (MediatorPachinko::*step)()) {
    return [self, step] {
      if (MediatorPachinko* flow = self.Get()) (flow->*step)();
    };
  };
  screen.Show(false);
  screen.SetActions({call(&MediatorPachinko::OnDrop), call(&MediatorPachinko::OnClaim),
                     call(&MediatorPachinko::OnClaimBreak), call(&MediatorPachinko::OnBreak),
                     call(&MediatorPachinko::OnExit)});
  screen.SetTargetsCoins(userData.targetsCoins);
  for (int i = 0; i < PachinkoUserData::PRIZES; ++i) {
    const bool collected = userData.prizesCollected[i];
    toy.SetActivePrize(i, !collected);
    const auto& piggy = userData.piggyPrizes;
    // A collected prize leaves the board but still counts as alive on the screen while its type is
    // in the unbroken piggy bank.
    screen.SetIsPrizeAlive(i, !collected || std::find(piggy.begin(), piggy.end(),
                                                      userData.prizesTypes[i]) != piggy.end());
    ShowPrize(i, false);
  }
  screen.SetPiggyCoins(userData.piggyCoins, PiggyPrizesCount(), false, 0);
  toy.SetProgress(Progress(), 0.4f, 1, true);
  screen.SetProgress(Progress());

  // The tokens of these subscriptions are kept because OnDestroyMediator needs them to
  // unsubscribe.
  targetToken = toy.OnTargetReached.Add(this, [self](int target) {
    if (MediatorPachinko* flow = self.Get()) flow->OnTargetReached(target);
  });
  prizeToken = toy.OnPrizeHit.Add(this, [self](int prize) {
    if (MediatorPachinko* flow = self.Get()) flow->OnPrizeHit(prize);
  });
  lostToken = toy.OnBallLost.Add(this, [self] {
    if (MediatorPachinko* flow = self.Get()) flow->OnBallLost();
  });
  if (AdController* ads = AdController::Instance()) {
    ads->ShowBanner(false);
    rewardedResultToken = ads->RewardedResultEvent.Add(this, [self](const AdViewInfo& info) {
      if (MediatorPachinko* flow = self.Get()) flow->OnRewardedAdResult(info);
    });
  }
  LogAction(PachinkoAction::ShowScreen);
}

// Resets what belongs to a single game. The prize pair and its hits stay until both prizes are
// collected, so an element hit 20 times in one game needs only 10 more in the next.
void MediatorPachinko::NewGame() {
  userData.ballsDropped = 0;
  userData.piggyCoins = 0;
  userData.piggyPrizes.clear();
  userData.targetsHits.assign(PachinkoUserData::TARGETS, 0);
  Economy* economy = shared ? shared->economy : nullptr;
  const std::array<int, 5> values = TargetValues(
      economy ? economy->GetAllInventoryValue(false) : 0, LastUnlockedLevel(), ballsDropPerGame,
      [](int min, int max) { return engine::Random::Range(min, max); });
  userData.targetsCoins.assign(values.begin(), values.end());
  if (!userData.AllPrizesCollected()) return;
  userData.prizesHits.assign(PachinkoUserData::PRIZES, 0);
  userData.prizesCollected.assign(PachinkoUserData::PRIZES, false);
  userData.prizeSphere = shared ? shared->GetRewardSpherePachinko(true) : VantuSphereModels::none;
  // Uses allPrizesWonCount as it stands now, so a caller that has just finished a pair must raise
  // the count first.
  const auto types =
      PrizeTypes(userData.allPrizesWonCount, userData.prizeSphere != VantuSphereModels::none);
  userData.prizesTypes.assign(types.begin(), types.end());
}

// The player may have got the prize ball elsewhere since it was reserved, so another is picked. If
// none is left, Ball becomes Coins both on the board and in the piggy bank, which keeps the two
// lists matching for the lookup in Init.
void MediatorPachinko::CheckPrizes() {
  Economy* economy = shared ? shared->economy : nullptr;
  if (userData.prizeSphere != VantuSphereModels::none && economy &&
      economy->HasSphere(userData.prizeSphere)) {
    userData.prizeSphere = shared->GetRewardSpherePachinko(true);
    if (userData.prizeSphere == VantuSphereModels::none) {
      for (auto* list : {&userData.prizesTypes, &userData.piggyPrizes}) {
        std::replace(list->begin(), list->end(), PachinkoPrize::Ball, PachinkoPrize::Coins);
      }
    }
  }
}

// Counts balls that reached a target, not balls dropped, so a lost ball adds nothing. Three hits
// of ten give 0.3, and claimed balls beyond the tenth are held at 1.
float MediatorPachinko::Progress() const {
  return std::clamp(
      static_cast<float>(userData.GetTargetsHitsSum()) / static_cast<float>(ballsDropPerGame), 0.0f,
      1.0f);
}

void MediatorPachinko::ShowPrize(int index, bool animated) {
  UIPachinko* screen = window.Get();
  if (!screen) return;
  screen->SetPrizeDetails(
      index, static_cast<float>(userData.prizesHits[index]) / static_cast<float>(prizeHitsToWin),
      userData.prizesTypes[index], userData.prizeSphere, animated, PiggyPrizesCount() == 2);
}

// The ball counts as dropped at once, before it lands. Both buttons stay hidden until OnDropLater
// readies the next ball or AfterLanding offers a claim.
void MediatorPachinko::OnDrop() {
  if (ended || ballsToDrop <= 0) return;
  ++userData.ballsDropped;
  if (PachinkoBehaviour* toy = board.Get()) toy->DropBalls();
  --ballsToDrop;
  if (UIPachinko* screen = window.Get()) screen->ShowButtons(false, false);
  if (userData.ballsDropped < ballsToDropMax) {
    After(DROP_LATER_DELAY, [](MediatorPachinko& flow) { flow.OnDropLater(); });
  }
}

// After the last available ball ballsToDrop is already 0, so this leaves the buttons as
// AfterLanding sets them.
void MediatorPachinko::OnDropLater() {
  if (ended || ballsToDrop <= 0) return;
  if (PachinkoBehaviour* toy = board.Get()) toy->PrepareToDrop(1);
  if (UIPachinko* screen = window.Get()) screen->ShowButtons(true, false);
}

void MediatorPachinko::OnTargetReached(int target) {
  if (ended || target < 0 || target >= PachinkoUserData::TARGETS) return;
  // The hit is counted before it is paid, so the nth hit on a target pays n times its value: a
  // target worth 80 pays 80, then 160, then 240.
  const int hits = ++userData.targetsHits[target];
  userData.piggyCoins += hits * userData.targetsCoins[target];
  userData.Save();
  const float progress = Progress();
  if (PachinkoBehaviour* toy = board.Get()) toy->SetProgress(progress, 0.3f, 0, false);
  if (UIPachinko* screen = window.Get()) {
    screen->SetProgress(progress);
    screen->SetPiggyCoins(userData.piggyCoins, PiggyPrizesCount(), true, 0);
    screen->PlayTargetCoins(target);
  }
  AfterLanding();
}

// The lost ball is already in ballsDropped and the buttons are hidden, so without this call the
// visit could stall if it was the last one falling.
void MediatorPachinko::OnBallLost() {
  if (ended) return;
  engine::Log::Warning(std::string(TAG) + "a ball was given up without pay");
  AfterLanding();
}

// Decides what follows once no ball is falling: a claim offer while the game has balls left, or
// the piggy bank at its end. The claim test must stay first, because the end branch puts
// ballsDropped back to 0 and would then satisfy it.
void MediatorPachinko::AfterLanding() {
  PachinkoBehaviour* toy = board.Get();
  const bool falling = toy && !toy->dropping.empty();
  UIPachinko* screen = window.Get();
  if (userData.ballsDropped < ballsDropPerGame && !falling && ballsToDrop == 0) {
    if (toy) toy->PrepareToDrop(0);
    if (screen) {
      screen->ShowButtons(false, true);
      screen->SetClaimAmount(ballsOnClaim);
    }
  }
  if (userData.ballsDropped >= ballsToDropMax && !falling) {
    // The payout is copied into the mediator before NewGame clears piggyCoins and piggyPrizes and
    // perhaps replaces prizeSphere.
    piggyRewardCoins = userData.piggyCoins;
    piggyRewardTickets = 0;
    piggyRewardRVTickets = 0;
    piggyRewardSphereModel = VantuSphereModels::none;
    Economy* economy = shared->economy;
    for (const PachinkoPrize prize : userData.piggyPrizes) {
      switch (prize) {
        case PachinkoPrize::Ball:
          // A ball the player already owns by now is not paid out.
          if (userData.prizeSphere != VantuSphereModels::none &&
              !(economy && economy->HasSphere(userData.prizeSphere))) {
            piggyRewardSphereModel = userData.prizeSphere;
          }
          break;
        case PachinkoPrize::Coins:
          piggyRewardCoins += shared->GetRewardCoinsAmount();
          break;
        case PachinkoPrize::Tickets:
          piggyRewardTickets += PRIZE_TICKETS;
          break;
        case PachinkoPrize::RVTickets:
          piggyRewardRVTickets += 1;
          break;
      }
    }
    if (screen) {
      screen->SetPiggyBreakRewards(piggyRewardCoins, piggyRewardTickets, piggyRewardRVTickets,
                                   piggyRewardSphereModel);
      screen->ShowBreakPiggy(true);
    }
    userData.ballsDropped = 0;
    ++userData.gamesPlayed;
    // Must come before NewGame, which picks the next pair's types from this count and clears the
    // collected flags tested here.
    if (userData.AllPrizesCollected()) ++userData.allPrizesWonCount;
    NewGame();
    // The saved record now holds the next game. The finished game's payout exists only in the
    // piggyReward fields, so leaving without claiming it gives it up.
    userData.Save();
    if (economy) {
      economy->AddAfterFinishMiniGamesPlayed();
      economy->Save();
    }
  }
}

// Counts a hit and, at the 30th, moves the prize into the piggy bank and takes the element off the
// board. Nothing is saved here; the next landing or the exit does that.
void MediatorPachinko::OnPrizeHit(int prize) {
  if (ended || prize < 0 || prize >= PachinkoUserData::PRIZES) return;
  const int hits = ++userData.prizesHits[prize];
  // Hits after the winning one cannot come: the element has left the board.
  if (hits >= prizeHitsToWin && !userData.prizesCollected[prize]) {
    userData.piggyPrizes.push_back(userData.prizesTypes[prize]);
    userData.prizesCollected[prize] = true;
  }
  if (PachinkoBehaviour* toy = board.Get()) toy->SetActivePrize(prize, hits < prizeHitsToWin);
  // Both prizes are refreshed because the piggy bank's prize count is part of what they show, but
  // only the one hit is animated.
  for (int j = 0; j < PachinkoUserData::PRIZES; ++j) ShowPrize(j, j == prize);
  if (UIPachinko* screen = window.Get()) {
    screen->SetPiggyCoins(userData.piggyCoins, PiggyPrizesCount(), true, 0);
  }
}

// The success step and the waiting flag given here must match the row for this placement in
// OnRewardedAdResult.
void MediatorPachinko::OnClaim() {
  if (ended) return;
  const engine::Ref<MediatorPachinko> self = this;
  handshake->Request(AdPlacement::PachinkoClaimBalls, waitingForPachinkoClaimBalls, [self] {
    if (MediatorPachinko* flow = self.Get()) flow->OnRewardedSuccess_ClaimBalls();
  });
}

void MediatorPachinko::OnClaimBreak() {
  if (ended) return;
  const engine::Ref<MediatorPachinko> self = this;
  handshake->Request(AdPlacement::PachinkoClaimPiggy, waitingForPachinkoClaimPiggy, [self] {
    if (MediatorPachinko* flow = self.Get()) flow->OnRewardedSuccess_ClaimPiggy();
  });
}

// Maps each rewarded placement to its waiting flag and success step. A new rewarded button needs
// its own row here.
void MediatorPachinko::OnRewardedAdResult(const AdViewInfo& info) {
  const engine::Ref<MediatorPachinko> self = this;
  handshake->Result(info, GameSessionStatus::Menu,
                    {{AdPlacement::PachinkoClaimBalls, &waitingForPachinkoClaimBalls,
                      [self] {
                        if (MediatorPachinko* flow = self.Get())
                          flow->OnRewardedSuccess_ClaimBalls();
                      }},
                     {AdPlacement::PachinkoClaimPiggy, &waitingForPachinkoClaimPiggy, [self] {
                        if (MediatorPachinko* flow = self.Get())
                          flow->OnRewardedSuccess_ClaimPiggy();
                      }}});
}

void MediatorPachinko::OnRewardedSuccess_ClaimBalls() {
  if (ended) return;
  ballsToDrop = ballsOnClaim;
  // Lets claimed balls run past the game's limit: with 8 dropped, three more raise the maximum to
  // 11, while with 7 dropped it stays at 10. Otherwise the game would close on the tenth ball with
  // one still to drop.
  if (userData.ballsDropped + ballsOnClaim > ballsDropPerGame) {
    ballsToDropMax = userData.ballsDropped + ballsOnClaim;
  }
  if (PachinkoBehaviour* toy = board.Get()) toy->PrepareToDrop(1);
  if (UIPachinko* screen = window.Get()) screen->ShowButtons(true, false);
  LogAction(PachinkoAction::Drop3X);
}

// Pays into the economy and saves at once, before the hammer, so the animation in OnBreak only
// shows what is already owned. The amounts are not cleared, since OnBreak reads them for its
// particles.
void MediatorPachinko::OnRewardedSuccess_ClaimPiggy() {
  if (ended) return;
  if (UIPachinko* screen = window.Get()) {
    screen->ShowBreakPiggy(false);
    screen->ShowBreakButton(true);
  }
  // Read before the payout, so the resource log carries the level at which the reward was earned.
  const int level = LastUnlockedLevel();
  if (Economy* economy = shared->economy) {
    if (piggyRewardSphereModel != VantuSphereModels::none) {
      economy->AquireSphere(piggyRewardSphereModel, 0);
    }
    if (piggyRewardCoins > 0) economy->AddCoins(piggyRewardCoins);
    if (piggyRewardTickets > 0) {
      economy->AddTickets(piggyRewardTickets, EconomySettings::GetMaxTickets());
    }
    if (piggyRewardRVTickets > 0) economy->AddRVTickets(piggyRewardRVTickets);
    economy->Save();
  }
  if (GameAnalyticsController* analytics = shared->gameAnalyticsController) {
    const std::pair<ResCurrency, int> earned[] = {{ResCurrency::Coin, piggyRewardCoins},
                                                  {ResCurrency::Ticket, piggyRewardTickets},
                                                  {ResCurrency::RVTicket, piggyRewardRVTickets}};
    for (const auto& [currency, amount] : earned) {
      if (amount > 0) {
        analytics->LogResources(currency, ResAction::Earn, "PachinkoPiggy", amount, level);
      }
    }
  }
  LogAction(PachinkoAction::BreakPiggy);
  GameEvents::Fire_OnBreakPiggy();
}

// Plays the hammer hit under a fully transparent overlay, then closes the visit after
// BREAK_END_DELAY. The amounts affect only the particles here.
void MediatorPachinko::OnBreak() {
  if (ended) return;
  UI* ui = shared->UI;
  if (ui && ui->overlay) ui->overlay->Show(engine::Color(0, 0, 0, 0), nullptr);
  if (PachinkoBehaviour* toy = board.Get()) toy->StartAniHammerHit();
  if (UIPachinko* screen = window.Get()) {
    screen->PlayBreak();
    screen->ShowBreakButton(false);
  }
  After(BREAK_SOUND_DELAY, [](MediatorPachinko&) {
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::Success);
    UIPublicEvents::FireOnMiniGameFinish();
  });
  // The payout is the mediator's until it ends: the particles get their own copy.
  const int coins = piggyRewardCoins, tickets = piggyRewardTickets,
            rvTickets = piggyRewardRVTickets;
  SharedData* context = shared;
  After(BREAK_END_DELAY, [context, coins, tickets, rvTickets](MediatorPachinko& flow) {
    // Destroying the mediator runs the continuation first; from here on only the captured copies
    // are used, not flow.
    flow.DestroyMediator();
    UI* interface = context->UI;
    if (!interface) return;
    if (interface->overlay) interface->overlay->Hide();
    Economy* economy = context->economy;
    if (coins > 0 && interface->coinParticlesBig && interface->displayCoins) {
      interface->coinParticlesBig->Show(0.5f, false, 0.5f);
      // The payout is already in the economy, so the display counts up to the final total.
      if (economy) interface->displayCoins->SetValueAnimated(economy->GetCoins(), 0);
    }
    if (tickets > 0 && interface->ticketParticlesBig) {
      interface->ticketParticlesBig->Show(0.5f, false, 0.5f);
    }
    if (rvTickets > 0 && interface->rvTicketParticlesSmall) {
      interface->rvTicketParticlesSmall->Show(rvTickets, false, 0.5f);
    }
  });
  LogAction(PachinkoAction::TapToBreak);
}

void MediatorPachinko::OnExit() {
  if (ended) return;
  // ballsDropped is back at 0 once the piggy bank is shown, so a count above 0 means a game still
  // under way.
  LogAction(userData.ballsDropped > 0 ? PachinkoAction::ExitDrop3x : PachinkoAction::LosePiggy);
  DestroyMediator();
}

// The ended flag lets the clean-up run once, while the base class is called each time. The record
// is saved before the continuation runs, so the continuation finds it up to date.
void MediatorPachinko::OnDestroyMediator() {
  if (!ended) {
    ended = true;
    if (AdController* ads = AdController::Instance()) {
      ads->RewardedResultEvent.Remove(rewardedResultToken);
    }
    if (PachinkoBehaviour* toy = board.Get()) {
      toy->OnTargetReached.Remove(targetToken);
      toy->OnPrizeHit.Remove(prizeToken);
      toy->OnBallLost.Remove(lostToken);
    }
    if (UIPachinko* screen = window.Get()) screen->Hide(false);
    userData.Save();
    if (OnContinue) {
      // Moved out and cleared before the call, so the continuation cannot run twice even if it
      // leads back here.
      std::function<void()> done = std::move(OnContinue);
      OnContinue = nullptr;
      done();
    }
  }
  BaseMediator::OnDestroyMediator();
}

void MediatorPachinko::LogAction(PachinkoAction action) const {
  if (shared && shared->gameAnalyticsController) {
    shared->gameAnalyticsController->LogPachinkoAction(action, LastUnlockedLevel());
  }
}

// Falls back to 0 without an economy, which still gives TargetValues a valid upper bound.
int MediatorPachinko::LastUnlockedLevel() const {
  return shared && shared->economy ? shared->economy->GetLastUnlockedLevel() : 0;
}

// Runs a step later only if the mediator still exists. The step receives the mediator as its
// argument, so callers need not capture this.
void MediatorPachinko::After(float delay, std::function<void(MediatorPachinko&)> call) {
  const engine::Ref<MediatorPachinko> self = this;
  engine::Tweens::DelayedCall(
      delay,
      [self, call = std::move(call)] {
        if (MediatorPachinko* flow = self.Get()) call(*flow);
      },
      true);
}

}  // namespace game
