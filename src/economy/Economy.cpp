/*
 * Applies the game's rules for currencies, balls, worlds, events, offers, mini-games and races to
 * one inventory record, reached through Inventory(). Init creates that record and the run timer,
 * and drops season prizes that no longer match the current season. Within this code a changed
 * player name and the purchase of a ball or world call Save; other changes leave saving to the
 * caller. Event times are stored as ticks and read back as UTC. Run timer callbacks point back to
 * this object, so the destructor clears them.
 */
#include "src/economy/Economy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "src/economy/SeasonDetails.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/TimeUtils.h"
#include "src/services/HalvaneController.h"

namespace game {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

// A plain range test that relies on none and SocialMedia being the ends of the enum. A model
// numbered past SocialMedia would be treated as undefined, and GetSelectedSphere would replace it
// with the default. The value none passes.
bool IsDefinedSphere(int value) {
  return value >= static_cast<int>(VantuSphereModels::none) &&
         value <= static_cast<int>(VantuSphereModels::SocialMedia);
}

int64_t NowTicks() { return TimeUtils::CurrentTime().Ticks(); }

// A stored tick count carries no time zone, so the UTC kind is put back here.
DateTime UtcFromTicks(int64_t ticks) { return DateTime(ticks, DateTimeKind::Utc); }

// Counters read from a record may be negative; a table index must not be.
size_t WrappedIndex(int64_t position, size_t length) {
  const auto size = static_cast<int64_t>(length);
  // The remainder of a negative number is negative in C++, hence the added size and the second
  // remainder: -1 with length 5 gives -1, then 4. The length must not be zero.
  return static_cast<size_t>(((position % size) + size) % size);
}

// Position of the first match, or -1, which callers here treat as "not in the table".
template <class Table>
int IndexOf(const Table& table, typename Table::value_type value) {
  auto found = std::find(table.begin(), table.end(), value);
  return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

// Takes the -1 of IndexOf as out of range, so its result can be passed in unchecked.
template <class Table>
bool InRange(const Table& table, int index) {
  return index >= 0 && static_cast<size_t>(index) < table.size();
}

// For sums worked out in 64 bits: they stop at the int limits instead of overflowing.
int ClampToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

Economy::Economy() = default;

Economy::~Economy() {
  // The timer outlives us in the scene; its pending callbacks point back here.
  if (GameTimer* timer = runTimer.Get()) {
    timer->OnTimerStarted = nullptr;
    timer->OnTimerStopped = nullptr;
  }
}

// A repeated call replaces the inventory record but keeps a run timer that already exists.
void Economy::Init() {
  userVantuSphereData = VantuSphereData();
  userInventory = UserInventory::CreateInstance();
  userInventory->appVersion = engine::Application::Version();
  if (!runTimer) {
    GameTimer* timer = GameTimer::Create(RUN_TIMER_NAME);
    // The economy lives as long as the application; so must its timer.
    engine::DontDestroyOnLoad(timer->GetGameObject());
    runTimer = timer;
  }
  // The ball and the world are compared separately, so one can be dropped while the other stays.
  // With no current season, both are left alone.
  if (std::shared_ptr<SeasonDetails> season = SeasonDetails::currentSeasonDetails()) {
    if (Inventory().seasonSphere != static_cast<int>(season->prizeSphereModel)) {
      Inventory().DropSeasonSphere();
    }
    if (Inventory().seasonEnvironment != season->prizeEnvironmentID) {
      Inventory().DropSeasonEnvironment();
    }
  }
}

// A failed write is logged but not reported to the caller, so a purchase still returns true and
// its result lives on in memory.
void Economy::Save() {
  Inventory().Save();
  if (!UserPrefs::Save()) {
    engine::Log::Warning("Progress kept in memory: the preference store could not be written");
  }
}

std::string Economy::GetPlayerName() const { return Inventory().playerName; }

void Economy::SetPlayerName(const std::string& name) {
  // An unchanged name returns early and costs no write.
  if (name == Inventory().playerName) return;
  Inventory().playerName = name;
  Save();
}

UserInventory& Economy::Debug_GetUserInvetory() { return Inventory(); }

std::string Economy::GetUserInventoryJson() { return Inventory().ToSecuredJson(); }

// ---- Currencies

int Economy::GetCoins() const { return Inventory().coins; }

// Zero and negative amounts are ignored and raise no event; spending goes through SpendCoins
// instead.
void Economy::AddCoins(int amount) {
  if (amount <= 0) return;
  Inventory().AddCoins(amount);
  GameEvents::Fire_OnCoinsEarned(amount);
}

void Economy::Debug_AddCoins(int amount) {
  if (amount > 0) {
    Inventory().AddCoins(amount);
  } else if (amount < 0) {
    // Removal stops at zero: 50 coins with an amount of -80 leaves 0. No earned event is fired
    // from this method.
    Inventory().coins = ClampToInt(std::max<int64_t>(0, int64_t{Inventory().coins} + amount));
  }
}

void Economy::ResetUserCoins() { Inventory().coins = DEFAULT_COINS; }

int Economy::GetLives() const { return Inventory().lives; }

// Stores the count as given; the maxLives limit is applied by AddLife, AddLives and RefillLives.
void Economy::SetLives(int count) { Inventory().lives = count; }

bool Economy::AddLife() {
  if (Inventory().lives >= EconomySettings::maxLives) return false;
  ++Inventory().lives;
  return true;
}

void Economy::AddLives(int amount) {
  const int lives = Inventory().lives;
  // Trims the amount to the room left: with a maximum of 5 and 4 lives, adding 3 adds 1. The sum
  // is taken in 64 bits so that a large amount cannot overflow.
  if (int64_t{lives} + amount > EconomySettings::maxLives)
    amount = EconomySettings::maxLives - lives;
  Inventory().AddLives(amount);
}

bool Economy::ConsumeLife() { return Inventory().ConsumeLives(1); }

bool Economy::RefillLives() {
  if (Inventory().lives >= EconomySettings::maxLives) return false;
  Inventory().lives = EconomySettings::maxLives;
  return true;
}

int Economy::GetKeys() const { return Inventory().keys; }

bool Economy::AddKey() {
  if (Inventory().keys >= EconomySettings::maxKeys) return false;
  ++Inventory().keys;
  return true;
}

// Spends all keys at once, not a single one, and returns false when there are none.
bool Economy::ConsumeKeys() {
  if (Inventory().keys <= 0) return false;
  Inventory().keys = 0;
  return true;
}

int Economy::GetTickets() const { return Inventory().tickets; }

void Economy::AddTickets(int amount) { AddTickets(amount, 0); }

// A maxAmount of zero or less means no cap. The event carries the amount after the cap: 8 tickets
// plus 5 with a cap of 10 adds 2 and reports 2.
void Economy::AddTickets(int amount, int maxAmount) {
  const int tickets = Inventory().tickets;
  if (maxAmount > 0 && int64_t{tickets} + amount > maxAmount) amount = maxAmount - tickets;
  Inventory().AddTickets(amount);
  GameEvents::Fire_OnTicketsEarned(amount);
}

bool Economy::ConsumeTickets(int amount) {
  // The spent event is fired after the inventory has accepted the spend, so a refused one stays
  // silent.
  if (!Inventory().ConsumeTickets(amount)) return false;
  GameEvents::Fire_OnTicketsSpent(amount);
  return true;
}

// While these tickets are switched off the count reads as zero, but the stored number is kept and
// shows again when they are switched on.
int Economy::GetRVTickets() const {
  return EconomySettings::isActiveRVTickets ? Inventory().rvTickets : 0;
}

void Economy::AddRVTickets(int amount) {
  if (!EconomySettings::isActiveRVTickets) return;
  Inventory().AddRVTickets(amount);
  RefreshRVTicketAvailable();
}

bool Economy::ConsumeRVTicket() {
  if (!EconomySettings::isActiveRVTickets) return false;
  return Inventory().ConsumeRVTickets(1);
}

int Economy::GetFreeSkips() const { return Inventory().freeSkips; }

void Economy::AddFreeSkips(int amount) {
  Inventory().AddFreeSkips(amount);
  RefreshRVTicketAvailable();
}

bool Economy::ConsumeFreeSkip() {
  RefreshRVTicketAvailable();
  return Inventory().ConsumeFreeSkips(1);
}

// Raised on every call, even when availability has not changed, so listeners must cope with
// repeats. It reports false while the tickets are switched off.
void Economy::RefreshRVTicketAvailable() {
  OnRVTicketAvailabilityUpdated.Raise(GetRVTickets() > 0);
}

// ---- Session and run timer

StartSessionStatus Economy::StartSession(int levelID) {
  // Clears the timer without starting it; StartRun does that. The death count is left alone here
  // and is zeroed by ResetRun.
  sessionLevelID = levelID;
  if (GameTimer* timer = runTimer.Get()) timer->ResetTimer();
  return StartSessionStatus::SUCCESS;
}

// -1 marks that no session is running.
void Economy::FinishSession() { sessionLevelID = -1; }

void Economy::ResetRun() {
  if (GameTimer* timer = runTimer.Get()) timer->ResetTimer();
  runDeathCount = 0;
}

void Economy::StartRun(const std::map<int, int>& /*collectablesInTotal*/,
                       std::function<void()> onCompleted) {
  // The callback is handed to the timer; without a timer it is dropped and not called.
  if (GameTimer* timer = runTimer.Get()) timer->StartTimer(std::move(onCompleted));
}

void Economy::PauseRun(bool pause, std::function<void(bool)> onCompleted) {
  // Callback and flag are stored before the timer is looked up, so they replace the earlier ones
  // even when there is no timer. In that case the callback is not run.
  OnPauseCompleted = std::move(onCompleted);
  paused = pause;
  GameTimer* timer = runTimer.Get();
  if (!timer) return;
  // Read when the timer acts, so a later PauseRun's callback and flag win.
  auto done = [this] {
    if (OnPauseCompleted) OnPauseCompleted(paused);
  };
  if (pause) {
    timer->StopTimer(done);
  } else {
    timer->StartTimer(done);
  }
}

void Economy::FinishRun(std::function<void()> onCompleted) {
  OnFinishRunCompleted = std::move(onCompleted);
  if (GameTimer* timer = runTimer.Get()) {
    // The callback is read from the member when the timer acts, so a second FinishRun before that
    // replaces the first one's callback.
    timer->StopTimer([this] {
      if (OnFinishRunCompleted) OnFinishRunCompleted();
    });
  }
}

int Economy::GetGameTime() const {
  GameTimer* timer = runTimer.Get();
  return timer ? timer->GetTime() : 0;
}

// Treats the timer's value as milliseconds: 2500 becomes 2.5.
float Economy::GetGameTimeInSeconds() const { return static_cast<float>(GetGameTime()) / 1000.0f; }

// ---- Balls

VantuSphereData& Economy::GetCurrentUserSphere() {
  // Refills one shared member on each call and returns a reference to it, so anything kept from an
  // earlier call changes with the selection.
  userVantuSphereData.Init(GetSelectedSphere(), 1.0f, 1.0f);
  return userVantuSphereData;
}

// Repairs the record while reading: an undefined stored model is logged and replaced by the
// default, and the record is then read again. This is why the method is not const.
VantuSphereModels Economy::GetSelectedSphere() {
  if (!IsDefinedSphere(Inventory().selectedSphere)) {
    engine::Log::Error("undefined sphere model: " +
                       engine::Text::ToString(Inventory().selectedSphere));
    Inventory().SelectDefaultSphere();
  }
  return static_cast<VantuSphereModels>(Inventory().selectedSphere);
}

bool Economy::SelectSphere(VantuSphereModels model) { return Inventory().SelectSphere(model); }

bool Economy::SelectDefaultSphere() { return Inventory().SelectDefaultSphere(); }

bool Economy::HasSphere(VantuSphereModels model) const { return Inventory().HasSphere(model); }

bool Economy::AquireSphere(VantuSphereModels model, int price) {
  // Ownership is tested before SpendCoins, so a ball the player already has is not paid for twice.
  // The price is the caller's, which leaves room for discounts; it is not compared with the price
  // list.
  if (HasSphere(model) || !Inventory().SpendCoins(price)) return false;
  Inventory().AddSphere(model);
  // Saved after both changes, so the payment and the ball are written together.
  Save();
  return true;
}

void Economy::ResetUserSpheres() { Inventory().ResetSpheresToDefault(); }

const EconomySettings::SphereList& Economy::GetSpheresProgression() {
  CheckSpheresProgression();
  return EconomySettings::spheresProgressionCollection;
}

const std::vector<int>& Economy::GetSpheresPrices() {
  CheckSpheresProgression();
  return EconomySettings::spheresPriceCollection;
}

// Adds the event balls to the shared lists if they are missing; the membership test makes repeated
// calls harmless.
void Economy::CheckSpheresProgression() {
  for (VantuSphereModels eventSphere :
       {VantuSphereModels::RoadTrip, VantuSphereModels::RingsMaster}) {
    if (IndexOf(EconomySettings::spheresProgressionCollection, eventSphere) >= 0) continue;
    EconomySettings::spheresProgressionCollection.push_back(eventSphere);
    // Prices are found by the ball's position in the progression list, so both lists have to grow
    // together. The new price lines up with its ball when the lists had equal length before.
    EconomySettings::spheresPriceCollection.push_back(0);
  }
}

int Economy::GetSphereModelsCount() const {
  return static_cast<int>(EconomySettings::spheresProgressionCollection.size());
}

int Economy::GetSphereIndex(VantuSphereModels model) const {
  return IndexOf(EconomySettings::spheresProgressionCollection, model);
}

VantuSphereModels Economy::GetSphereModel(int index) const {
  const auto& collection = EconomySettings::spheresProgressionCollection;
  return InRange(collection, index) ? collection[static_cast<size_t>(index)]
                                    : VantuSphereModels::none;
}

// A ball outside the progression costs 0 without a message, while a listed ball that lacks a price
// is logged as an error and also gives 0.
int Economy::GetSpherePrice(VantuSphereModels model) const {
  const int index = GetSphereIndex(model);
  if (index < 0) return 0;
  if (!InRange(EconomySettings::spheresPriceCollection, index)) {
    engine::Log::Error("Cannot get sphere price for " + VantuSphereModelsName(model) +
                       ": no price at index " + engine::Text::ToString(index));
    return 0;
  }
  return GetSpherePrice(index);
}

int Economy::GetSpherePrice(int index) const {
  const auto& prices = EconomySettings::spheresPriceCollection;
  return InRange(prices, index) ? prices[static_cast<size_t>(index)] : 0;
}

int Economy::GetSpherePriceMaxDiscount(VantuSphereModels model) const {
  const int index = GetSphereIndex(model);
  return index < 0 ? 0 : GetSpherePriceMaxDiscount(index);
}

int Economy::GetSpherePriceMaxDiscount(int index) const {
  // Checked against the progression list, because the tier is looked up by position there.
  if (!InRange(EconomySettings::spheresProgressionCollection, index)) return 0;
  return MaxDiscount(GetSpherePrice(index), EconomySettings::GetSphereTier(index));
}

// Tier 0 allows half the price off, tier 1 a quarter, and other tiers a tenth. Halves round to the
// even number, so a price of 25 in tier 0 gives 12.5 and then 12. Results below MIN_DISCOUNT are
// raised to it, and a price that marks a ball as not for sale gets no discount.
int Economy::MaxDiscount(int price, int tier) {
  if (price == NOT_FOR_SALE_PRICE) return 0;
  const float factor = tier == 0 ? 0.5f : tier == 1 ? 0.25f : 0.1f;
  const float discount = engine::Mathf::RoundToEven(static_cast<float>(price) * factor);
  return discount > MIN_DISCOUNT ? static_cast<int>(discount) : MIN_DISCOUNT;
}

bool Economy::HasCoinsForAquireSphere(VantuSphereModels model, bool includeDiscounts) const {
  const int index = GetSphereIndex(model);
  if (index < 0 || HasSphere(model)) return false;
  int price = GetSpherePrice(index);
  // Tests against the lowest possible price: for a price of 1000 with a maximum discount of 500,
  // 500 coins are enough.
  if (includeDiscounts) price -= GetSpherePriceMaxDiscount(index);
  return GetCoins() >= price;
}

bool Economy::HasCoinsForAquireSphere(bool includeDiscounts) const {
  const auto& collection = EconomySettings::spheresProgressionCollection;
  for (size_t i = 0; i < collection.size(); ++i) {
    // Special balls are passed over, so being able to pay their listed price does not count here.
    if (HasSphere(collection[i]) || EconomySettings::IsSpecialSphere(collection[i])) continue;
    if (HasCoinsForAquireSphere(collection[i], includeDiscounts)) return true;
  }
  return false;
}

// Adds the list prices of the owned balls, not what was paid for them. Balls outside the
// progression add nothing, and worlds are not counted.
int Economy::GetAllInventoryValue(bool includingCoins) const {
  int64_t value = includingCoins ? GetCoins() : 0;
  for (int owned : Inventory().spheres) {
    const int index = GetSphereIndex(static_cast<VantuSphereModels>(owned));
    if (index >= 0) value += GetSpherePrice(index);
  }
  return ClampToInt(value);
}

int Economy::GetRingsMasterRings() const { return Inventory().ringsMasterRings; }

void Economy::AddRingsMasterRing() { ++Inventory().ringsMasterRings; }

// ---- Worlds

bool Economy::HasEnvironment(int id) const { return Inventory().HasEnvironment(id); }

int Economy::GetSelectedEnvironment() const { return Inventory().selectedEnvironment; }

bool Economy::SelectEnvironment(int id, bool forced) {
  return Inventory().SelectEnvironment(id, forced);
}

bool Economy::SelectDefaultEnvironment() { return Inventory().SelectDefaultEnvironment(); }

bool Economy::AquireEnvironment(int id, int price) {
  // The same order as in AquireSphere: ownership first, then payment, so an owned world costs
  // nothing.
  if (HasEnvironment(id) || !Inventory().SpendCoins(price)) return false;
  Inventory().AddEnvironment(id);
  Save();
  return true;
}

int Economy::GetEnvironmentPrice(int id) const {
  const int index = GetEnvironmentIndex(id);
  // Uses the position from the environments table without a range check of its own, so the cost
  // table must have an entry for each world.
  return index < 0 ? 0 : EconomySettings::environmentsCost[static_cast<size_t>(index)];
}

int Economy::GetEnvironmentID(int index) const {
  return InRange(EconomySettings::environments, index)
             ? EconomySettings::environments[static_cast<size_t>(index)]
             : 0;
}

int Economy::GetEnvironmentIndex(int id) const {
  return IndexOf(EconomySettings::environments, id);
}

int Economy::GetNextEnviromentID(int id) const {
  // Wraps from the last world to the first. An unknown id has index -1, so its next world is the
  // first one.
  return EconomySettings::environments[WrappedIndex(GetEnvironmentIndex(id) + 1,
                                                    EconomySettings::environmentsCount)];
}

int Economy::GetPreviousEnviromentID(int id) const {
  // From the first world, position -1 wraps to the last. An unknown id gives -2, which is the last
  // but one.
  return EconomySettings::environments[WrappedIndex(GetEnvironmentIndex(id) - 1,
                                                    EconomySettings::environmentsCount)];
}

bool Economy::IsEnvironmentPortalLevel(int level) {
  // With a frequency of 5 the portal levels are 6, 11, 16 and so on. The lower bound keeps level 1
  // out, whose remainder is also zero.
  return level >= 2 && (level - 1) % EconomySettings::portalsFrequency == 0;
}

// ---- Level progress

int Economy::GetLastUnlockedLevel() const { return Inventory().lastUnlockedLevel; }

void Economy::UnlockNextLevel() { Inventory().UnlockNextLevel(); }

void Economy::TryFixLastUnlockedLevel() {
  // Raises the stored level when the inventory shows a higher one, and does not lower it.
  Inventory().lastUnlockedLevel =
      std::max(Inventory().lastUnlockedLevel, Inventory().GetHighestUnlockedLevelID());
}

int Economy::GetLastSuperBonusLevel() const { return Inventory().lastSuperBonusLevel; }
void Economy::AddSuperBonusLevel() { Inventory().AddSuperBonusLevel(); }
int Economy::GetLastChallengeLevel() const { return Inventory().lastChallegeLevel; }
void Economy::AddChallengeLevel() { Inventory().AddChallengeLevel(); }
int Economy::GetLastRaceLevel() const { return Inventory().lastRaceLevel; }
void Economy::AddRaceLevel() { Inventory().AddRaceLevel(); }
int Economy::GetLastPortalRunLevel() const { return Inventory().lastPortalRunLevel; }
void Economy::AddPortalRunLevel() { Inventory().AddPortalRunLevel(); }
int Economy::GetLastBananaLevel() const { return Inventory().lastBananaLevel; }
void Economy::AddBananaLevel() { Inventory().AddBananaLevel(); }
int Economy::GetLastAirtimeLevel() const { return Inventory().lastAirtimeLevel; }
void Economy::AddAirtimeLevel() { Inventory().AddAirtimeLevel(); }
int Economy::GetLastBonusPortalLevel() const { return Inventory().lastBonusPortalLevel; }

int Economy::GetLastBonusPortalLevelSource() const {
  return Inventory().lastBonusPortalLevelSource;
}

void Economy::AddBonusPortalLevel(int source) { Inventory().AddBonusPortalLevel(source); }

// ---- Seasons

bool Economy::Season_UserJoined() const {
  std::shared_ptr<SeasonDetails> season = SeasonDetails::currentSeasonDetails();
  // Joined means that the stored season is the current one, so a record from an earlier season
  // counts as not joined.
  return season && Inventory().season == season->seasonID;
}

bool Economy::Season_JoinUser() {
  // The developer menu can force the status open without any asset to join.
  std::shared_ptr<SeasonDetails> season = SeasonDetails::currentSeasonDetails();
  if (!season || Season_UserJoined() || GetLastUnlockedLevel() < SEASON_JOIN_LEVEL ||
      SeasonDetails::currentSeasonStatus() != SeasonStatus::Open) {
    return false;
  }
  // Must come before the new values are written, because the reset drops the season ball and world
  // held in the record. Road trip progress is cleared as well, so joining a season ends a trip in
  // progress.
  Season_ResetProgress();
  RoadTrip_ResetProgress();
  UserInventory& inventory = Inventory();
  inventory.season = season->seasonID;
  inventory.seasonJoinTime = NowTicks();
  inventory.seasonSphere = static_cast<int>(season->prizeSphereModel);
  inventory.seasonEnvironment = season->prizeEnvironmentID;
  return true;
}

void Economy::Season_ResetProgress() {
  Inventory().seasonCollectItemsCount = 0;
  Inventory().seasonCompletedMilestones = 0;
  Inventory().DropSeasonSphere();
  Inventory().DropSeasonEnvironment();
}

bool Economy::Season_UserCompleted() const {
  return Season_UserJoined() && Inventory().seasonCollectItemsCount >= SeasonDetails::itemsCountMax;
}

bool Economy::Season_UserAttending() const {
  return Season_UserJoined() && !Season_UserCompleted() &&
         SeasonDetails::currentSeasonStatus() == SeasonStatus::Open;
}

bool Economy::Season_UserUnlockedPrize() const {
  if (!Season_UserJoined()) return false;
  // Season_UserJoined is true when a current season exists, so the pointer is used without another
  // null test.
  std::shared_ptr<SeasonDetails> season = SeasonDetails::currentSeasonDetails();
  return HasSphere(season->prizeSphereModel) && HasEnvironment(season->prizeEnvironmentID);
}

int Economy::Season_GetCollectItems() const { return Inventory().seasonCollectItemsCount; }

// Adds without a cap; counts past the maximum are still read as three milestones.
void Economy::Season_AddCollectItems(int count) { Inventory().seasonCollectItemsCount += count; }

int Economy::Season_CalculateCompletedMilestones(int items) {
  // Tested from the highest threshold down, so the first match is the number of milestones
  // reached.
  if (items >= SeasonDetails::itemsCountMax) return 3;
  if (items >= SeasonDetails::itemsCountMilestone2) return 2;
  if (items >= SeasonDetails::itemsCountMilestone1) return 1;
  return 0;
}

int Economy::Season_GetMilestoneItemsCount(int milestone) {
  // Gives 40, 70 and 100 items for milestones 1 to 3, and 0 for other numbers.
  // Season_CalculateCompletedMilestones takes its thresholds from SeasonDetails, so the two must
  // be kept in step.
  return milestone >= 1 && milestone <= 3 ? 30 * milestone + 10 : 0;
}

int Economy::Season_GetCompletedMilestones() const { return Inventory().seasonCompletedMilestones; }

void Economy::Season_AddCompletedMilestones() { ++Inventory().seasonCompletedMilestones; }

// The stored count holds the milestones already handed out, the calculated one those the items
// have earned. With three earned and one stored there is something to collect, until
// Season_AddCompletedMilestones has been called twice.
bool Economy::Season_HasUncollectedMilestones() const {
  return Inventory().seasonCompletedMilestones <
         Season_CalculateCompletedMilestones(Inventory().seasonCollectItemsCount);
}

// For players who collected something but did not finish. It needs the ended season to be still
// the current one, since Season_UserJoined compares with that.
bool Economy::Season_HasUncollectedSeasonEndRewards() const {
  return Season_UserJoined() && Inventory().seasonCollectItemsCount > 0 &&
         !Season_UserCompleted() && SeasonDetails::currentSeasonStatus() == SeasonStatus::Ended;
}

TimeSpan Economy::Season_GetTimeSinceJoined() const {
  // Without a joined season the stored join time belongs to something else, so an empty span is
  // returned.
  if (!Season_UserJoined()) return {};
  return TimeUtils::CurrentTime() - UtcFromTicks(Inventory().seasonJoinTime);
}

void Economy::Season_StartDoubler() {
  // Replaces the end time instead of extending it, so starting again while the doubler runs gives
  // one full duration from now.
  Inventory().seasonDoublerEndTime = (TimeUtils::CurrentTime() + doublerDuration).Ticks();
}

// Negative once the doubler has run out, so callers compare with zero.
TimeSpan Economy::Season_GetDoublerRemainingTime() const {
  return UtcFromTicks(Inventory().seasonDoublerEndTime) - TimeUtils::CurrentTime();
}

VantuSphereModels Economy::Season_GetSeasonSphere() const {
  const int stored = Inventory().seasonSphere;
  // The stored number may name no known model; it is checked before the cast and read as none
  // otherwise.
  return IsDefinedSphere(stored) ? static_cast<VantuSphereModels>(stored) : VantuSphereModels::none;
}

int Economy::Season_GetSeasonEnvironment() const { return Inventory().seasonEnvironment; }

SeasonID Economy::GetSeason() const { return Inventory().season; }

void Economy::Season_DebugSetCollectItems(int count) {
  Inventory().seasonCollectItemsCount = count;
}

void Economy::Season_DebugSetCompletedMilestones(int count) {
  Inventory().seasonCompletedMilestones = count;
}

// Sets the season and join time alone; items, milestones and prizes stay as they were, unlike in
// Season_JoinUser.
void Economy::Season_DebugSetSeason(SeasonID season) {
  Inventory().season = season;
  Inventory().seasonJoinTime = NowTicks();
}

// ---- Road trips

bool Economy::RoadTrip_UserJoined() const {
  const int weekendEvent = HalvaneController::GetWeekendEvent();
  // The test for a positive event keeps the -1 of a reset record from matching as a joined trip.
  return weekendEvent > 0 && Inventory().roadTrip == weekendEvent;
}

bool Economy::RoadTrip_JoinUser() {
  const int weekendEvent = HalvaneController::GetWeekendEvent();
  // A trip cannot be joined while a season is open, and the trip completed last cannot be joined
  // again. Earlier entries in the completed list are not looked at.
  if (SeasonDetails::currentSeasonStatus() == SeasonStatus::Open || RoadTrip_UserJoined() ||
      GetLastUnlockedLevel() < ROAD_TRIP_JOIN_LEVEL || weekendEvent <= 0 ||
      weekendEvent == GetLastCompletedRoadTrip()) {
    return false;
  }
  // Has to run before the trip number is stored, because it sets that number to -1.
  RoadTrip_ResetProgress();
  Inventory().roadTrip = weekendEvent;
  Inventory().roadTripJoinTime = NowTicks();
  return true;
}

// Leaves the doubler's end time and the list of completed trips untouched. The join time is set to
// now, so RoadTrip_GetTimeSinceJoined counts from the reset when no trip is joined.
void Economy::RoadTrip_ResetProgress() {
  UserInventory& inventory = Inventory();
  inventory.roadTrip = -1;
  inventory.roadTripJoinTime = NowTicks();
  inventory.roadTripItemsCount = 0;
  inventory.roadTripCompletedMilestones = 0;
}

bool Economy::RoadTrip_UserAttending() const {
  return RoadTrip_UserJoined() && Inventory().roadTripItemsCount < ROAD_TRIP_MILESTONE_ITEMS;
}

int Economy::GetRoadTrip() const { return Inventory().roadTrip; }

int Economy::RoadTrip_GetCollectItems() const { return Inventory().roadTripItemsCount; }

void Economy::RoadTrip_AddCollectItems(int count) { Inventory().roadTripItemsCount += count; }

int Economy::RoadTrip_GetMilestoneItemsCount(int milestone) {
  // A road trip has a single milestone, so other numbers give 0.
  return milestone == 1 ? ROAD_TRIP_MILESTONE_ITEMS : 0;
}

int Economy::RoadTrip_CalculateCompletedMilestones(int items) {
  return items >= ROAD_TRIP_MILESTONE_ITEMS ? 1 : 0;
}

int Economy::RoadTrip_GetCompletedMilestones() const {
  return Inventory().roadTripCompletedMilestones;
}

void Economy::RoadTrip_AddCompletedMilestones() { ++Inventory().roadTripCompletedMilestones; }

bool Economy::RoadTrip_HasUncollectedMilestones() const {
  return Inventory().roadTripCompletedMilestones <
         RoadTrip_CalculateCompletedMilestones(Inventory().roadTripItemsCount);
}

bool Economy::RoadTrip_HasUncollectedEndRewards() const {
  const int items = Inventory().roadTripItemsCount;
  // Looks at the stored trip directly, because RoadTrip_UserJoined needs a running event and this
  // applies once there is none. Reaching the full milestone count rules it out, as that reward is
  // covered by RoadTrip_HasUncollectedMilestones.
  return Inventory().roadTrip > 0 && items >= ROAD_TRIP_END_REWARD_MIN_ITEMS &&
         items < ROAD_TRIP_MILESTONE_ITEMS && HalvaneController::GetWeekendEvent() == 0;
}

TimeSpan Economy::RoadTrip_GetTimeSinceJoined() const {
  return TimeUtils::CurrentTime() - UtcFromTicks(Inventory().roadTripJoinTime);
}

void Economy::RoadTrip_StartDoubler() {
  Inventory().roadTripDoublerEndTime = (TimeUtils::CurrentTime() + doublerDuration).Ticks();
}

TimeSpan Economy::RoadTrip_GetDoublerRemainingTime() const {
  return UtcFromTicks(Inventory().roadTripDoublerEndTime) - TimeUtils::CurrentTime();
}

const std::vector<int>& Economy::GetCompletedRoadTrips() const {
  return Inventory().roadTripsCompleted;
}

// Appending keeps the list in order of completion, which GetLastCompletedRoadTrip relies on when
// it reads the last entry.
void Economy::AddCompletedRoadTrip(int number) { Inventory().roadTripsCompleted.push_back(number); }

int Economy::GetLastCompletedRoadTrip() const {
  const std::vector<int>& completed = Inventory().roadTripsCompleted;
  // -1 cannot block a join, since RoadTrip_JoinUser accepts positive event numbers alone.
  return completed.empty() ? -1 : completed.back();
}

// ---- Rolling offer

bool Economy::RollingOffer_Start() {
  // The level has to be above the minimum, not equal to it. The wait is counted from the start of
  // the previous offer, not from its end.
  if (GetLastUnlockedLevel() <= ROLLING_OFFER_MIN_LEVEL ||
      TimeUtils::CurrentTime() <= RollingOffer_GetHeadsUpEndTime()) {
    return false;
  }
  Inventory().StartRollingOffer();
  return true;
}

bool Economy::RollingOffer_IsActive() const {
  // An offer ends when its time is up or when its items have all been passed, whichever comes
  // first.
  return TimeUtils::CurrentTime() - RollingOffer_GetStartTime() <
             EconomySettings::rollingOfferDuration &&
         Inventory().rollingOfferCurrentIndex < EconomySettings::rollingOfferItemsCount;
}

bool Economy::RollingOffer_CanShowHeadsUp() const {
  // True in the last stretch before the next offer may start, and also afterwards, when the
  // difference is negative.
  return RollingOffer_GetHeadsUpEndTime() - TimeUtils::CurrentTime() <
         EconomySettings::rollingOfferHeadsUp;
}

DateTime Economy::RollingOffer_GetStartTime() const {
  return UtcFromTicks(Inventory().lastRollingOfferStartTime);
}

DateTime Economy::RollingOffer_GetEndTime() const {
  return RollingOffer_GetStartTime() + EconomySettings::rollingOfferDuration;
}

DateTime Economy::RollingOffer_GetHeadsUpEndTime() const {
  // The earliest time for the next offer, which RollingOffer_Start waits for.
  return RollingOffer_GetStartTime() + EconomySettings::rollingOfferInterval;
}

int Economy::RollingOffer_GetCount() const { return Inventory().rollingOfferCount; }

int Economy::RollingOffer_GetCurrentIndex() const { return Inventory().rollingOfferCurrentIndex; }

void Economy::RollingOffer_Advance() { Inventory().IncreaseRollingOfferCurrentIndex(); }

// ---- Wheel of fortune

bool Economy::WOFIsSpinAvailable() const {
  // Equal counters mean no spin is open; a difference means one was started and not yet completed.
  // WOFAddSpin and WOFCompleteSpin therefore have to alternate, and each returns false when called
  // out of turn.
  return Inventory().wofSpins == Inventory().wofSpinsCompleted;
}

bool Economy::WOFAddSpin() {
  if (!WOFIsSpinAvailable()) return false;
  Inventory().AddWOFSpin();
  return true;
}

bool Economy::WOFCompleteSpin() {
  if (WOFIsSpinAvailable()) return false;
  // Copies the counter instead of adding one, so a larger gap in a stored record is closed in one
  // step.
  Inventory().wofSpinsCompleted = Inventory().wofSpins;
  return true;
}

WOFOption Economy::WOFGetCurrentOption() const {
  const auto& wheel = EconomySettings::wofProgression;
  // The prize follows from the spin counter, so it stays the same until the counter changes and
  // the table repeats after its last entry.
  return wheel[WrappedIndex(Inventory().wofSpins, wheel.size())];
}

int Economy::WOFGetCurrentSpins() const { return Inventory().wofSpins; }

int Economy::GetWOFPlayLevel() const { return Inventory().wofPlayLevelID; }

void Economy::SetWOFPlayLevel(int levelID) {
  // clamp needs its lower bound not to exceed the upper one, so actualLevelsCount must be at least
  // 1.
  Inventory().wofPlayLevelID = std::clamp(levelID, 1, EconomySettings::actualLevelsCount);
}

// ---- Slots, gifts and mini-games

int Economy::GetSlotsSpins() const { return Inventory().slotsSpins; }

void Economy::AddSlotsSpin() { Inventory().AddSlotsSpin(); }

std::span<const SlotsPrize> Economy::GetSlotsProgression() const {
  return EconomySettings::slotsProgression;
}

std::array<SlotsPrize, 3> Economy::GetSlotsPrize() const {
  std::span<const SlotsPrize> reels = GetSlotsProgression();
  // Each spin takes three neighbouring entries: spin 2 reads positions 6, 7 and 8, wrapping at the
  // end of the table. The product is taken in 64 bits so that a large counter cannot overflow.
  const int64_t first = int64_t{3} * Inventory().slotsSpins;
  return {reels[WrappedIndex(first, reels.size())], reels[WrappedIndex(first + 1, reels.size())],
          reels[WrappedIndex(first + 2, reels.size())]};
}

int Economy::GetGiftProgressPercent() const { return Inventory().giftProgressPercent; }

void Economy::AddGiftProgressPercent(int percent) {
  const int64_t sum = int64_t{Inventory().giftProgressPercent} + percent;
  // Reaching 100 starts again from 0 and the surplus is lost: 80 plus 30 gives 0, not 10. The
  // method does not tell the caller that this happened. A negative sum also becomes 0.
  Inventory().giftProgressPercent = sum >= 100 || sum < 0 ? 0 : static_cast<int>(sum);
}

void Economy::Debug_SetGiftProgressPercent(int percent) {
  Inventory().SetGiftProgressPercent(percent);
}

int Economy::GetGiftOpenCount() const { return Inventory().giftOpenCount; }
void Economy::AddGiftOpenCount() { ++Inventory().giftOpenCount; }
int Economy::GetKeysMiniGamesPlayed() const { return Inventory().keysMiniGamesPlayed; }
void Economy::AddKeysMiniGamesPlayed() { ++Inventory().keysMiniGamesPlayed; }

int Economy::GetAfterFinishMiniGamesPlayed() const {
  return Inventory().afterFinishMiniGamesPlayed;
}

void Economy::AddAfterFinishMiniGamesPlayed() { ++Inventory().afterFinishMiniGamesPlayed; }

// ---- Social links

bool Economy::IsVisitedTiktok() const { return Inventory().visitedTiktok; }
bool Economy::IsVisitedInstagram() const { return Inventory().visitedInstagram; }
bool Economy::IsVisitedDiscord() const { return Inventory().visitedDiscord; }
void Economy::SetVisitedTiktok() { Inventory().visitedTiktok = true; }
void Economy::SetVisitedInstagram() { Inventory().visitedInstagram = true; }
void Economy::SetVisitedDiscord() { Inventory().visitedDiscord = true; }

bool Economy::IsVisitedAllSocialMedia() const {
  return IsVisitedTiktok() && IsVisitedInstagram() && IsVisitedDiscord();
}

// ---- Tournament and races

int Economy::GetTournamentPosition() const { return Inventory().tournamentPosition; }

void Economy::SetTournamentPosition(int position) {
  Inventory().tournamentPosition = position;
  // The time is stamped with the position, so GetTournamentPositionTime tells when it was last
  // set, even to the same value.
  Inventory().tournamentPositionTime = NowTicks();
}

DateTime Economy::GetTournamentPositionTime() const {
  return UtcFromTicks(Inventory().tournamentPositionTime);
}

DateTime Economy::GetTournamentEndTime() const {
  return UtcFromTicks(Inventory().tournamentEndTime);
}

void Economy::SetTournamentEndTime(DateTime date) { Inventory().tournamentEndTime = date.Ticks(); }

void Economy::AddRacesScore(float score) {
  // A NaN would poison every later average.
  const float clamped = std::isnan(score) ? 0.0f : std::clamp(score, 0.0f, 1.0f);
  std::vector<float>& results = Inventory().lastRacesResults;
  results.push_back(clamped);
  const size_t keep = UserInventory::lastRacesMaxCount;
  // Drops the oldest results at the front, so the list stays in playing order with the newest at
  // the end, as GetRacesScore expects. The total below counts dropped races too.
  if (results.size() > keep) results.erase(results.begin(), results.end() - keep);
  ++Inventory().totalRacesPlayed;
}

float Economy::GetRacesScore(int averageCount) const {
  const std::vector<float>& results = Inventory().lastRacesResults;
  const size_t count = std::min(static_cast<size_t>(std::max(averageCount, 0)), results.size());
  // With no results, or a count of zero or less, the middle of the 0 to 1 range is returned, which
  // also avoids a division by zero.
  if (count == 0) return 0.5f;
  float sum = 0.0f;
  // Averages the newest results: for 0.2, 0.4 and 0.9 with a count of 2 the score is 0.65.
  for (size_t i = results.size() - count; i < results.size(); ++i) sum += results[i];
  return sum / static_cast<float>(count);
}

int Economy::GetTotalRacesPlayed() const { return Inventory().totalRacesPlayed; }

// ---- Goal-ball duel

int Economy::GetPVPPlayCount() const { return Inventory().pvpPlayCount; }

// Returns the count from before the increase, so a record at 0 returns 0 and then holds 1.
int Economy::AddPVPPlayCount() { return Inventory().pvpPlayCount++; }

int Economy::GetPVPDifficulty() const { return Inventory().pvpDifficulty; }

// Each step is worth a quarter, so difficulty 4 gives 1.0; a MAX_PVP_DIFFICULTY above 4 would take
// the result past 1.
float Economy::GetPVPDifficulty01() const { return static_cast<float>(GetPVPDifficulty()) * 0.25f; }

void Economy::AdjustPVPDiffculty(bool win) {
  Inventory().pvpDifficulty =
      std::clamp(Inventory().pvpDifficulty + (win ? 1 : -2), 0, MAX_PVP_DIFFICULTY);
}

}  // namespace game
