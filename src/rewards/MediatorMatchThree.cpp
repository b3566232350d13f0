/*
 * Runs the match-three locker game: opened lockers reveal kinds in the order of a fixed row, and
 * the third of a kind wins that kind's prize. Init picks the row and seeds the prizes from the
 * number of games played, so a game left without a match resumes on the same row. Opened lockers
 * and prize amounts live in the caller's user data, which must outlive the flow, while winnings
 * collect in the flow and go to the continuation at teardown. Keys limit the openings, and a
 * rewarded claim refills them.
 */
#include "src/rewards/MediatorMatchThree.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "src/economy/Economy.h"
#include "src/economy/SessionManager.h"
#include "src/foundation/SharedData.h"
#include "src/services/AdViewInfo.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/UIMatchThree.h"

namespace game {
namespace {

constexpr const char* TAG = "[MediatorMatchThree] ";

// c = round-half-even(r / unit) * unit, floored at `least` and capped at `cap`.
int Amount(float r, float perUnit, int unit, int least, int cap) {
  // With r = 2347, perUnit 0.1 and unit 10, 234.7 rounds to 235 and gives 2350. The floor is
  // tested first, so it would win over a smaller cap.
  const int c = static_cast<int>(engine::Mathf::RoundToEven(r * perUnit)) * unit;
  return c < least ? least : std::min(c, cap);
}

}  // namespace

// Each row lists kinds 1 to 3 in opening order, twelve to a row. Every kind occurs at least three
// times in every row, so each prize can be completed; a new row has to keep that.
const std::vector<std::vector<int>>& MediatorMatchThree::Progressions() {
  static const std::vector<std::vector<int>> rows = {
      {2, 2, 2, 1, 3, 2, 3, 1, 1, 2, 3, 1}, {3, 1, 3, 2, 1, 3, 2, 3, 1, 1, 2, 1},
      {1, 2, 3, 3, 1, 1, 1, 2, 2, 3, 2, 1}, {2, 1, 2, 1, 2, 3, 3, 1, 2, 1, 3, 2},
      {3, 2, 2, 1, 1, 1, 1, 3, 2, 2, 3, 1}, {1, 1, 3, 2, 1, 2, 2, 1, 3, 3, 1, 2},
      {2, 3, 2, 1, 1, 3, 1, 1, 2, 1, 2, 3}, {3, 2, 1, 1, 2, 1, 2, 1, 3, 3, 1, 2},
      {1, 2, 3, 1, 2, 3, 2, 2, 1, 1, 2, 3}, {2, 1, 3, 1, 1, 3, 1, 2, 1, 3, 1, 2},
      {1, 1, 1, 1, 3, 2, 2, 1, 2, 3, 3, 2}};
  return rows;
}

// Row 0 serves only a count of 0 or below; counts past the table cycle through the other rows.
// With eleven rows, count 10 uses row 10, count 11 gives (11 - 1) % 10 + 1 = 1, and count 12 gives
// row 2.
int MediatorMatchThree::RowFor(int gamesPlayed) {
  if (gamesPlayed < 0) return 0;
  if (gamesPlayed < ROWS) return gamesPlayed;
  return (gamesPlayed - 1) % (ROWS - 1) + 1;
}

void MediatorMatchThree::DrawPrizes(MatchThreeUserData& data, int ownedValue,
                                    const std::function<VantuSphereModels()>& pickSphere) {
  // The draws are seeded by the game number, and the shared generator's state is put back
  // afterwards so that random sequences elsewhere are not disturbed.
  const engine::RandomState saved = engine::Random::GetState();
  engine::Random::InitState(data.gamesPlayed + PRIZE_SEED_OFFSET);
  const float v = static_cast<float>(ownedValue);
  // Zero means not drawn yet, so amounts kept from an earlier visit stay as they are. For an owned
  // value of 100000 the coins lie between about 1000 and 5000 before rounding to tens; an owned
  // value of 0 gives the floor of 1000.
  if (data.amountCoins == 0) {
    const float r = engine::Random::Range(0.01f * v, 0.05f * v);
    const int cap = engine::Random::Range(10000, 15000);
    data.amountCoins = Amount(r, 0.1f, 10, 1000, cap);
  }
  if (data.amountTickets == 0) data.amountTickets = 10 * engine::Random::Range(1, 4);
  if (data.amountRVTickets == 0) data.amountRVTickets = engine::Random::Range(1, 3);
  if (data.amountCoinsBig == 0) {
    // For an owned value of 100000 this draws about 20000 to 25000, then rounds to hundreds; small
    // inventories get the floor of 5000.
    const float r = engine::Random::Range(0.2f * v, 0.25f * v);
    const int cap = engine::Random::Range(25000, 35000);
    data.amountCoinsBig = Amount(r, 0.01f, 100, 5000, cap);
  }
  if (data.prizeSphere == VantuSphereModels::none && pickSphere) data.prizeSphere = pickSphere();
  engine::Random::SetState(saved);
}

std::array<MatchThreeUserData::PrizeType, MediatorMatchThree::KINDS> MediatorMatchThree::PrizeTypes(
    const MatchThreeUserData& data) {
  using P = MatchThreeUserData::PrizeType;
  // Kind k uses slot k - 1. Counts of 2, 5, 8 and so on put the RV ticket in the second slot, and
  // the third falls back to big coins when there is no prize ball. PrizeAmounts repeats both
  // conditions and has to change together with this.
  return {P::Coin, data.gamesPlayed % 3 == 2 ? P::RVticket : P::Ticket,
          data.prizeSphere != VantuSphereModels::none ? P::Ball : P::CoinBig};
}

std::array<int, MediatorMatchThree::KINDS> MediatorMatchThree::PrizeAmounts(
    const MatchThreeUserData& data) {
  return {data.amountCoins, data.gamesPlayed % 3 == 2 ? data.amountRVTickets : data.amountTickets,
          data.prizeSphere != VantuSphereModels::none ? 1 : data.amountCoinsBig};
}

MediatorMatchThree* MediatorMatchThree::Create(SharedData& shared, UIMatchThree& window,
                                               MatchThreeUserData& userData, Done onContinue) {
  auto* mediator = ManagedObject::Create<MediatorMatchThree>();
  mediator->Init(shared, window, userData, std::move(onContinue));
  return mediator;
}

void MediatorMatchThree::Init(SharedData& sharedData, UIMatchThree& screen,
                              MatchThreeUserData& data, Done done) {
  BaseMediator::Init(*sharedData.mediatorManager);
  shared = &sharedData;
  OnContinue = std::move(done);
  userData = &data;
  window = &screen;
  waitingForMatchThreeClaim = false;
  handshake.emplace(sharedData, currentAdPlacement);

  currentProgression = Progressions()[static_cast<size_t>(RowFor(data.gamesPlayed))];
  Economy* economy = shared->economy;
  // A ball the player already owns is no prize any more.
  if (data.prizeSphere != VantuSphereModels::none && economy &&
      economy->HasSphere(data.prizeSphere)) {
    // Cleared before DrawPrizes, which then asks for a new ball because the field is empty.
    data.prizeSphere = VantuSphereModels::none;
  }
  SharedData* context = shared;
  DrawPrizes(data, economy ? economy->GetAllInventoryValue(false) : 0,
             [context] { return context->GetRewardSphereMatchThree(true); });
  currentPrizes = PrizeTypes(data);
  currentPrizesAmounts = PrizeAmounts(data);
  keysCount = KEYS;

  const engine::Ref<MediatorMatchThree> self = this;
  screen.Show(false);
  screen.SetActions(
      [self](int index) {
        if (MediatorMatchThree* flow = self.Get()) flow->UIMatchThree_OnItemSelected(index);
      },
      [self] {
        if (MediatorMatchThree* flow = self.Get()) flow->UIMatchThree_OnClaim();
      },
      [self] {
        if (MediatorMatchThree* flow = self.Get()) flow->UIMatchThree_OnExit();
      });
  screen.SetInitialDetails(true);
  screen.SetPrizeDetails({currentPrizes.begin(), currentPrizes.end()},
                         {currentPrizesAmounts.begin(), currentPrizesAmounts.end()});
  screen.SetItemsDetails(data.currentUnlockedItems, currentProgression);
  screen.StartIdleAnimation(0);

  LogAction(MatchThreeAction::ShowScreen);
  if (AdController* ads = AdController::Instance()) {
    ads->ShowBanner(false);
    rewardedResultToken = ads->RewardedResultEvent.Add(this, [self](const AdViewInfo& info) {
      if (MediatorMatchThree* flow = self.Get()) flow->OnRewardedAdResult(info);
    });
  }
}

// Reads the row up to the number of opened lockers; which locker was tapped has no influence on
// the kind. The limit keeps a longer saved list from reading past the row's end.
int MediatorMatchThree::GetMatchesFoundForItem(int kind) const {
  const int opened =
      std::min<int>(userData->GetUnlockedItemsCount(), static_cast<int>(currentProgression.size()));
  return static_cast<int>(
      std::count(currentProgression.begin(), currentProgression.begin() + opened, kind));
}

int MediatorMatchThree::GetMatchedThreeCount() const {
  int completed = 0;
  for (int kind = 1; kind <= KINDS; ++kind) {
    if (GetMatchesFoundForItem(kind) >= 3) ++completed;
  }
  return completed;
}

void MediatorMatchThree::UIMatchThree_OnItemSelected(int index) {
  UIMatchThree* screen = window.Get();
  std::vector<int>& opened = userData->currentUnlockedItems;
  const int count = userData->GetUnlockedItemsCount();
  // The window offers only closed lockers while keys are left; anything else is a stray tap.
  if (index < 0 || index >= MatchThreeUserData::LOCKERS || keysCount <= 0 || awaitingClaim ||
      count >= static_cast<int>(currentProgression.size()) ||
      std::find(opened.begin(), opened.end(), index) != opened.end()) {
    engine::Log::Warning(std::string(TAG) + "locker " + std::to_string(index) +
                         " cannot be opened now: ignored");
    return;
  }
  if (screen) {
    screen->StopIdleAnimation();
    screen->StartIdleAnimation(IDLE_RESTART_DELAY);
  }
  // Both values are taken before the locker is added, so `matches` counts earlier finds and 2
  // means this one completes the three. Row 0 begins 2, 2, 2, so its third opening wins the prize
  // in the second slot.
  const int kind = currentProgression[static_cast<size_t>(count)];
  const int matches = GetMatchesFoundForItem(kind);
  opened.push_back(index);
  --keysCount;
  if (screen) {
    screen->ShowKeys(true, keysCount, false);
    screen->UnlockItem(index, kind, matches == 2);
  }

  // A fourth or later find of a kind has a count above 2 and pays nothing, so a kind pays once per
  // game.
  if (matches == 2) {
    const MatchThreeUserData::PrizeType prize = currentPrizes[static_cast<size_t>(kind - 1)];
    switch (prize) {
      case MatchThreeUserData::PrizeType::Coin:
        earnedCoins += userData->amountCoins;
        break;
      case MatchThreeUserData::PrizeType::Ticket:
        earnedTickets += userData->amountTickets;
        break;
      case MatchThreeUserData::PrizeType::RVticket:
        earnedRVTickets += userData->amountRVTickets;
        break;
      case MatchThreeUserData::PrizeType::Ball:
        earnedSphere = userData->prizeSphere;
        break;
      case MatchThreeUserData::PrizeType::CoinBig:
        earnedCoins += userData->amountCoinsBig;
        break;
    }
    const int completed = GetMatchedThreeCount();
    // Blocks further lockers, even with keys left, until the claim is granted or the player
    // leaves.
    awaitingClaim = true;
    if (screen) {
      screen->ShowKeys(false, keysCount, false);
      screen->SetExitLabels(UIMatchThree::TXT_FINISH);
      screen->ShowButtons(completed < KINDS, true, true);
    }
    // Relies on the three matched actions having consecutive values: two completed kinds log
    // MatchedThree1 + 1.
    LogAction(static_cast<MatchThreeAction>(static_cast<int>(MatchThreeAction::MatchedThree1) +
                                            std::clamp(completed, 1, 3) - 1));
  } else if (userData->GetUnlockedItemsCount() >= static_cast<int>(currentProgression.size())) {
    // The row is used up and this locker completed no set, so new keys would open nothing and the
    // first button flag is false.
    if (screen) {
      screen->ShowKeys(false, keysCount, false);
      screen->SetExitLabels(UIMatchThree::TXT_FINISH);
      screen->ShowButtons(false, true, true);
    }
  } else if (screen) {
    screen->SetExitLabels(GetMatchedThreeCount() == 0 ? UIMatchThree::TXT_NEXT_TIME
                                                      : UIMatchThree::TXT_FINISH);
    // Without a match the buttons wait until the last key is spent; while keys remain, only the
    // exit label is refreshed.
    if (keysCount == 0) {
      screen->ShowKeys(false, keysCount, false);
      screen->ShowButtons(true, true, true);
    }
  }
}

void MediatorMatchThree::UIMatchThree_OnClaim() {
  if (UIMatchThree* screen = window.Get()) screen->StopIdleAnimation();
  const engine::Ref<MediatorMatchThree> self = this;
  handshake->Request(AdPlacement::MatchThreeClaim, waitingForMatchThreeClaim, [self] {
    if (MediatorMatchThree* flow = self.Get()) flow->OnRewardedSuccess_Claim();
  });
}

void MediatorMatchThree::OnRewardedAdResult(const AdViewInfo& info) {
  const engine::Ref<MediatorMatchThree> self = this;
  handshake->Result(info, GameSessionStatus::Menu,
                    {{AdPlacement::MatchThreeClaim, &waitingForMatchThreeClaim, [self] {
                        if (MediatorMatchThree* flow = self.Get()) flow->OnRewardedSuccess_Claim();
                      }}});
}

void MediatorMatchThree::OnRewardedSuccess_Claim() {
  if (leaving) return;
  // The keys are set, not added, so any left from before the match do not carry over. Opened
  // lockers stay open and the row continues where it stopped.
  keysCount = KEYS;
  awaitingClaim = false;
  if (UIMatchThree* screen = window.Get()) {
    screen->ShowKeys(true, keysCount, true);
    screen->ShowButtons(false, false, true);
    screen->StartIdleAnimation(0);
  }
  LogAction(MatchThreeAction::ClaimContinue);
}

void MediatorMatchThree::UIMatchThree_OnExit() {
  if (leaving) return;
  leaving = true;
  if (UIMatchThree* screen = window.Get()) screen->StopIdleAnimation();
  // Only a game with a completed kind counts as played, and the raised count also changes the next
  // row and seed. Otherwise the opened lockers stay in the user data and the next visit goes on
  // from them.
  if (GetMatchedThreeCount() > 0) {
    ++userData->gamesPlayed;
    userData->ResetCurrentGame();
    if (shared->economy) shared->economy->AddKeysMiniGamesPlayed();
  }
  LogAction(MatchThreeAction::ClaimContinue);
  DestroyMediator();
}

void MediatorMatchThree::OnDestroyMediator() {
  if (AdController* ads = AdController::Instance()) {
    ads->RewardedResultEvent.Remove(rewardedResultToken);
  }
  // Winnings are reported on teardown rather than in the exit handler, and at most once because
  // the member is cleared first. The window is hidden after the continuation returns, so a
  // continuation that shows this same window again would have it hidden.
  if (OnContinue) {
    Done done = std::move(OnContinue);
    OnContinue = nullptr;
    done(earnedSphere, earnedCoins, earnedTickets, earnedRVTickets);
  }
  if (UIMatchThree* screen = window.Get()) screen->Hide(false);
  BaseMediator::OnDestroyMediator();
}

void MediatorMatchThree::LogAction(MatchThreeAction action) const {
  if (shared->gameAnalyticsController) {
    shared->gameAnalyticsController->LogMatchThreeAction(
        action, shared->economy ? shared->economy->GetLastUnlockedLevel() : 0);
  }
}

}  // namespace game
