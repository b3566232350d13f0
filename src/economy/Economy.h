#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/SeasonID.h"
#include "src/economy/SlotsPrize.h"
#include "src/economy/StartSessionStatus.h"
#include "src/economy/UserInventory.h"
#include "src/economy/VantuSphereData.h"
#include "src/economy/WOFOption.h"
#include "src/foundation/GameTimer.h"
#include "src/foundation/VantuSphereModels.h"

namespace game {

// The one rule layer over the saved inventory: every other subsystem reads and changes the
// player's progress only through it. A rule that cannot act returns false or does nothing and
// leaves the inventory as it was; nothing here throws or logs a refusal. Init comes before any
// rule: until then there is no inventory to read.
//
// Progress reaches the stored record at Save and at the coin purchases, which also flush the
// preference store, so a crash right after a level end or a purchase keeps what was earned.
class Economy {
 public:
  static constexpr const char* RUN_TIMER_NAME = "GameTimer Economy";
  static constexpr int DEFAULT_COINS = 10;
  // The price of a ball that is not sold for coins.
  static constexpr int NOT_FOR_SALE_PRICE = 1000000;
  static constexpr int MIN_DISCOUNT = 100;
  static constexpr int SEASON_JOIN_LEVEL = 5;
  static constexpr int ROAD_TRIP_JOIN_LEVEL = 5;
  static constexpr int ROAD_TRIP_MILESTONE_ITEMS = EconomySettings::roadTripItemsCountMax;
  // Fewer items than this at a road trip's end earn no consolation.
  static constexpr int ROAD_TRIP_END_REWARD_MIN_ITEMS = 11;
  static constexpr int ROLLING_OFFER_MIN_LEVEL = 5;
  static constexpr int MAX_PVP_DIFFICULTY = 4;
  static inline const engine::TimeSpan doublerDuration = engine::TimeSpan::FromMinutes(15);

  Economy();
  ~Economy();
  Economy(const Economy&) = delete;
  Economy& operator=(const Economy&) = delete;

  // Loads the inventory, creates the run timer and takes back the prizes of an earlier season.
  // Needs a running engine (the timer is a scene object) and an open preference store.
  void Init();
  // Writes the record and flushes the preference store.
  void Save();

  std::string GetPlayerName() const;
  // Saves only when the name changes.
  void SetPlayerName(const std::string& name);
  UserInventory& Debug_GetUserInvetory();
  std::string GetUserInventoryJson();

  // Currencies. Caps: lives EconomySettings::maxLives, keys maxKeys; race tickets are uncapped.
  int GetCoins() const;
  void AddCoins(int amount);
  // Developer menu: no event; a negative amount never takes the balance below 0.
  void Debug_AddCoins(int amount);
  void ResetUserCoins();
  int GetLives() const;
  void SetLives(int count);
  bool AddLife();
  void AddLives(int amount);
  bool ConsumeLife();
  bool RefillLives();
  int GetKeys() const;
  bool AddKey();
  // Spends every key held at once.
  bool ConsumeKeys();
  int GetTickets() const;
  void AddTickets(int amount);
  // Raises OnTicketsEarned with the clipped amount even when nothing was added, so it can be 0 or
  // negative: listeners must ignore amounts <= 0. A maxAmount <= 0 means no cap.
  void AddTickets(int amount, int maxAmount);
  bool ConsumeTickets(int amount);
  int GetRVTickets() const;
  void AddRVTickets(int amount);
  // Raises no availability: the caller decides when its display shows the spend.
  bool ConsumeRVTicket();
  // Raises OnRVTicketAvailabilityUpdated with whether a skip ticket is held.
  void RefreshRVTicketAvailable();
  int GetFreeSkips() const;
  void AddFreeSkips(int amount);
  bool ConsumeFreeSkip();

  // Level session and run timer. Timer requests act on its next update (stop) or late update
  // (start); the callbacks run then. Only the latest pause or finish callback is kept.
  StartSessionStatus StartSession(int levelID);
  void FinishSession();
  int GetSessionLevelID() const { return sessionLevelID; }
  void ResetRun();
  // The collectable counts by type are not used by the timer.
  void StartRun(const std::map<int, int>& collectablesInTotal, std::function<void()> onCompleted);
  void PauseRun(bool pause, std::function<void(bool)> onCompleted);
  void FinishRun(std::function<void()> onCompleted);
  int GetGameTime() const;
  float GetGameTimeInSeconds() const;
  void IncreaseDeathCount() { ++runDeathCount; }
  int GetDeathCount() const { return runDeathCount; }

  // Balls.
  VantuSphereData& GetCurrentUserSphere();
  // Repairs a stored selection that is no ball by selecting the first owned one.
  VantuSphereModels GetSelectedSphere();
  bool SelectSphere(VantuSphereModels model);
  bool SelectDefaultSphere();
  bool HasSphere(VantuSphereModels model) const;
  // A price of 0 grants the ball. Writes the record and flushes at once.
  bool AquireSphere(VantuSphereModels model, int price);
  void ResetUserSpheres();
  const EconomySettings::SphereList& GetSpheresProgression();
  const std::vector<int>& GetSpheresPrices();
  // The event balls join the collection at price 0, once per run of the application.
  void CheckSpheresProgression();
  int GetSphereModelsCount() const;
  // -1 for a ball outside the collection.
  int GetSphereIndex(VantuSphereModels model) const;
  VantuSphereModels GetSphereModel(int index) const;
  // 0 for a ball outside the collection.
  int GetSpherePrice(VantuSphereModels model) const;
  int GetSpherePrice(int index) const;
  int GetSpherePriceMaxDiscount(VantuSphereModels model) const;
  int GetSpherePriceMaxDiscount(int index) const;
  // The discount rule on its own: half the price in tier 0, a quarter in tier 1, a tenth above,
  // never below MIN_DISCOUNT; nothing off a ball that is not for sale.
  static int MaxDiscount(int price, int tier);
  bool HasCoinsForAquireSphere(VantuSphereModels model, bool includeDiscounts) const;
  // Whether some ball still on offer (not owned, not special) is affordable.
  bool HasCoinsForAquireSphere(bool includeDiscounts) const;
  int GetAllInventoryValue(bool includingCoins) const;
  int GetRingsMasterRings() const;
  void AddRingsMasterRing();

  // Worlds.
  bool HasEnvironment(int id) const;
  int GetSelectedEnvironment() const;
  // Forced selects a world not owned (world portals).
  bool SelectEnvironment(int id, bool forced);
  bool SelectDefaultEnvironment();
  bool AquireEnvironment(int id, int price);
  int GetEnvironmentPrice(int id) const;
  int GetEnvironmentID(int index) const;
  int GetEnvironmentIndex(int id) const;
  // Wrap around the world table; an unknown id counts as index -1.
  int GetNextEnviromentID(int id) const;
  int GetPreviousEnviromentID(int id) const;
  static bool IsEnvironmentPortalLevel(int level);

  // Level progress.
  int GetLastUnlockedLevel() const;
  void UnlockNextLevel();
  void TryFixLastUnlockedLevel();
  int GetLastSuperBonusLevel() const;
  void AddSuperBonusLevel();
  int GetLastChallengeLevel() const;
  void AddChallengeLevel();
  int GetLastRaceLevel() const;
  void AddRaceLevel();
  int GetLastPortalRunLevel() const;
  void AddPortalRunLevel();
  int GetLastBananaLevel() const;
  void AddBananaLevel();
  int GetLastAirtimeLevel() const;
  void AddAirtimeLevel();
  int GetLastBonusPortalLevel() const;
  int GetLastBonusPortalLevelSource() const;
  void AddBonusPortalLevel(int source);

  // Seasons (the shipped season asset).
  bool Season_UserJoined() const;
  bool Season_JoinUser();
  void Season_ResetProgress();
  bool Season_UserCompleted() const;
  bool Season_UserAttending() const;
  bool Season_UserUnlockedPrize() const;
  int Season_GetCollectItems() const;
  void Season_AddCollectItems(int count);
  static int Season_CalculateCompletedMilestones(int items);
  static int Season_GetMilestoneItemsCount(int milestone);
  int Season_GetCompletedMilestones() const;
  void Season_AddCompletedMilestones();
  bool Season_HasUncollectedMilestones() const;
  bool Season_HasUncollectedSeasonEndRewards() const;
  engine::TimeSpan Season_GetTimeSinceJoined() const;
  void Season_StartDoubler();
  engine::TimeSpan Season_GetDoublerRemainingTime() const;
  VantuSphereModels Season_GetSeasonSphere() const;
  int Season_GetSeasonEnvironment() const;
  SeasonID GetSeason() const;
  void Season_DebugSetCollectItems(int count);
  void Season_DebugSetCompletedMilestones(int count);
  void Season_DebugSetSeason(SeasonID season);

  // Road trips: the running trip is the publisher's "WeekendEvent" value, 0 for none.
  bool RoadTrip_UserJoined() const;
  bool RoadTrip_JoinUser();
  void RoadTrip_ResetProgress();
  bool RoadTrip_UserAttending() const;
  int GetRoadTrip() const;
  int RoadTrip_GetCollectItems() const;
  void RoadTrip_AddCollectItems(int count);
  static int RoadTrip_GetMilestoneItemsCount(int milestone);
  static int RoadTrip_CalculateCompletedMilestones(int items);
  int RoadTrip_GetCompletedMilestones() const;
  void RoadTrip_AddCompletedMilestones();
  bool RoadTrip_HasUncollectedMilestones() const;
  bool RoadTrip_HasUncollectedEndRewards() const;
  engine::TimeSpan RoadTrip_GetTimeSinceJoined() const;
  void RoadTrip_StartDoubler();
  engine::TimeSpan RoadTrip_GetDoublerRemainingTime() const;
  const std::vector<int>& GetCompletedRoadTrips() const;
  void AddCompletedRoadTrip(int number);
  // -1 when none was completed.
  int GetLastCompletedRoadTrip() const;

  // Rolling offer: one every rollingOfferInterval once past ROLLING_OFFER_MIN_LEVEL.
  bool RollingOffer_Start();
  bool RollingOffer_IsActive() const;
  bool RollingOffer_CanShowHeadsUp() const;
  engine::DateTime RollingOffer_GetStartTime() const;
  engine::DateTime RollingOffer_GetEndTime() const;
  engine::DateTime RollingOffer_GetHeadsUpEndTime() const;
  int RollingOffer_GetCount() const;
  int RollingOffer_GetCurrentIndex() const;
  void RollingOffer_Advance();

  // Wheel of fortune: a spin is granted, then played, then the next can be granted.
  bool WOFIsSpinAvailable() const;
  bool WOFAddSpin();
  bool WOFCompleteSpin();
  WOFOption WOFGetCurrentOption() const;
  int WOFGetCurrentSpins() const;
  int GetWOFPlayLevel() const;
  // Clamped to the authored campaign levels.
  void SetWOFPlayLevel(int levelID);

  // Slot machine, gifts and reward mini-games.
  int GetSlotsSpins() const;
  void AddSlotsSpin();
  std::span<const SlotsPrize> GetSlotsProgression() const;
  // The three reels of the next spin: fixed by the spin count.
  std::array<SlotsPrize, 3> GetSlotsPrize() const;
  int GetGiftProgressPercent() const;
  // Wraps to 0 at 100 or more, and on a negative sum.
  void AddGiftProgressPercent(int percent);
  void Debug_SetGiftProgressPercent(int percent);
  int GetGiftOpenCount() const;
  void AddGiftOpenCount();
  int GetKeysMiniGamesPlayed() const;
  void AddKeysMiniGamesPlayed();
  int GetAfterFinishMiniGamesPlayed() const;
  void AddAfterFinishMiniGamesPlayed();

  // Social links: once set, a flag stays set.
  bool IsVisitedTiktok() const;
  bool IsVisitedInstagram() const;
  bool IsVisitedDiscord() const;
  void SetVisitedTiktok();
  void SetVisitedInstagram();
  void SetVisitedDiscord();
  bool IsVisitedAllSocialMedia() const;

  // Tournament and races.
  int GetTournamentPosition() const;
  // Also stamps the time of the change.
  void SetTournamentPosition(int position);
  engine::DateTime GetTournamentPositionTime() const;
  engine::DateTime GetTournamentEndTime() const;
  void SetTournamentEndTime(engine::DateTime date);
  // Clamped to 0..1; only the newest UserInventory::lastRacesMaxCount are kept.
  void AddRacesScore(float score);
  // 0.5 when there is nothing to average.
  float GetRacesScore(int averageCount) const;
  int GetTotalRacesPlayed() const;

  // Goal-ball duel.
  int GetPVPPlayCount() const;
  // Returns the count before this duel.
  int AddPVPPlayCount();
  int GetPVPDifficulty() const;
  float GetPVPDifficulty01() const;
  void AdjustPVPDiffculty(bool win);

  // Whether a skip ticket is held, raised after every rule that may change the count except
  // ConsumeRVTicket (the rewarded-ad buttons follow it).
  engine::OwnedEvent<Economy, bool> OnRVTicketAvailabilityUpdated;

  // Read directly by the play states.
  int sessionLevelID = 0;

 private:
  UserInventory& Inventory() const { return *userInventory; }

  std::unique_ptr<UserInventory> userInventory;
  engine::Ref<GameTimer> runTimer;
  int runDeathCount = 0;
  VantuSphereData userVantuSphereData;
  std::function<void(bool)> OnPauseCompleted;
  bool paused = false;
  std::function<void()> OnFinishRunCompleted;
};

}  // namespace game
