// The shared context's skip-ticket spend, garage-help flags and calendar checks: they reach the
// economy, the analytics controller and the preference store.

#include <string>

#include "engine/core/DateTime.h"
#include "src/economy/Economy.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/TimeUtils.h"
#include "src/services/AdPlacement.h"
#include "src/services/upper/AnalyticsEnums.h"
#include "src/services/upper/GameAnalyticsController.h"

namespace game {
namespace {

// Only true is cached. While the cache is false, each call reads the store again, so a flag saved
// there later is still noticed; once true, the store is not asked again.
bool GetCachedFlag(bool& cache, const char* key) {
  if (cache) return true;
  cache = UserPrefs::GetBool(key, false);
  return cache;
}

// Sets the cache along with the store, so the matching getter returns true without another read.
void SetCachedFlag(bool& cache, const char* key) {
  cache = true;
  UserPrefs::SetBool(key, true);
}

// Both end days count and the year is ignored, so a window returns every year. With 12, 15, 31,
// December 15 and 31 are in and December 14 is out. A window cannot cross a month's end.
bool InDays(const engine::DateTime& date, int month, int firstDay, int lastDay) {
  return date.Month() == month && date.Day() >= firstDay && date.Day() <= lastDay;
}

}  // namespace

bool SharedData::ConsumeRVTicket(AdPlacement placement) {
  if (!economy) return false;
  // The result is kept because the refresh below has to run whether or not a ticket was spent.
  const bool spent = economy->ConsumeRVTicket();
  // The rewarded buttons show the ticket while one is left.
  economy->RefreshRVTicketAvailable();
  if (!spent) return false;
  // The ticket is already gone here, so a missing controller only skips the logging and the caller
  // still gets true.
  if (gameAnalyticsController) {
    gameAnalyticsController->LogRVTicket_Spent(1);
    gameAnalyticsController->LogResources(ResCurrency::RVTicket, ResAction::Spend,
                                          std::string(AdPlacementName(placement)), 1,
                                          economy->GetLastUnlockedLevel());
  }
  return true;
}

bool SharedData::GetHasSeenGarageHelp() {
  return GetCachedFlag(hasSeenGarageHelp, "HasSeenGarageHelp");
}
bool SharedData::GetHasSeenGarageHelp10() {
  return GetCachedFlag(hasSeenGarageHelp10, "HasSeenGarageHelp10");
}
bool SharedData::GetHasSeenGarageHelp20() {
  return GetCachedFlag(hasSeenGarageHelp20, "HasSeenGarageHelp20");
}
void SharedData::SetHasSeenGarageHelp() { SetCachedFlag(hasSeenGarageHelp, "HasSeenGarageHelp"); }
void SharedData::SetHasSeenGarageHelp10() {
  SetCachedFlag(hasSeenGarageHelp10, "HasSeenGarageHelp10");
}
void SharedData::SetHasSeenGarageHelp20() {
  SetCachedFlag(hasSeenGarageHelp20, "HasSeenGarageHelp20");
}

bool SharedData::IsXmassTime() const {
  // The debug preference is read only outside the date window, so it can switch the season on but
  // never off.
  return InDays(TimeUtils::CurrentTime(), 12, 15, 31) || UserPrefs::GetBool("debugIsXmass", false);
}

bool SharedData::IsEarthTime() const {
  return InDays(TimeUtils::CurrentTime(), 4, 18, 25) || UserPrefs::GetBool("debugIsEarth", false);
}

}  // namespace game
