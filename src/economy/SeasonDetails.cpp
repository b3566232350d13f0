/*
 * Answers which themed season applies and whether it is running. A query takes either the
 * developer override or the season asset, which is loaded once and cached, and compares its dates
 * with the UTC clock. The static members are references into one shared state object, so every
 * caller sees the same cache and overrides.
 */
#include "src/economy/SeasonDetails.h"

#include "engine/base/Log.h"
#include "engine/core/WallClock.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "engine/resources/Resources.h"
#include "src/foundation/Single.h"

namespace game {

namespace {

SeasonDetails::Statics& S() { return Single<SeasonDetails::Statics>::State(); }

}  // namespace

bool& SeasonDetails::currentSeasonDetailsLoaded = S().currentSeasonDetailsLoaded;
std::shared_ptr<SeasonDetails>& SeasonDetails::_currentSeasonDetails = S()._currentSeasonDetails;
bool& SeasonDetails::useDebugDetails = S().useDebugDetails;
std::shared_ptr<SeasonDetails>& SeasonDetails::debugSeasonDetails = S().debugSeasonDetails;
SeasonStatus& SeasonDetails::debugSeasonStatus = S().debugSeasonStatus;

SeasonDetails::SeasonDetails() {
  DateStruct today(engine::DateTime(engine::WallClock::UtcNowTicks(), engine::DateTimeKind::Utc));
  dateStart = today;
  dateEnd = today;
}

SeasonStatus SeasonDetails::StatusAt(int64_t utcTicks) const {
  int64_t start = dateStart.DateTime().Ticks();
  int64_t end = dateEnd.DateTime().Ticks();
  // Checked first, so equal dates, which the constructor leaves, give None rather than an instant
  // of Open.
  if (start >= end) return SeasonStatus::None;
  if (utcTicks < start) return SeasonStatus::NotStarted;
  // The end instant itself still counts: at exactly end the season is Open, one tick later it is
  // Ended.
  if (utcTicks > end) return SeasonStatus::Ended;
  return SeasonStatus::Open;
}

std::shared_ptr<SeasonDetails> SeasonDetails::currentSeasonDetails() {
  if (useDebugDetails) return debugSeasonDetails;
  if (!currentSeasonDetailsLoaded) {
    // A null pointer alone cannot tell "not tried yet" from "asset missing", so the attempt is
    // recorded separately.
    currentSeasonDetailsLoaded = true;
    _currentSeasonDetails = engine::Resources::LoadAsset<SeasonDetails>(RESOURCE_PATH);
    if (!_currentSeasonDetails) {
      engine::Log::Warning(std::string("No season asset at ") + RESOURCE_PATH);
    }
  }
  return _currentSeasonDetails;
}

SeasonStatus SeasonDetails::currentSeasonStatus() {
  // The override replaces the date check entirely; the debug asset's own dates are not consulted.
  if (useDebugDetails) return debugSeasonStatus;
  std::shared_ptr<SeasonDetails> details = currentSeasonDetails();
  if (!details) return SeasonStatus::None;
  return details->StatusAt(engine::WallClock::UtcNowTicks());
}

bool SeasonDetails::IsHalloween() {
  std::shared_ptr<SeasonDetails> details = currentSeasonDetails();
  return details && details->seasonID == SeasonID::Halloween_2023 &&
         currentSeasonStatus() == SeasonStatus::Open;
}

bool SeasonDetails::IsXmass() {
  std::shared_ptr<SeasonDetails> details = currentSeasonDetails();
  return details && details->seasonID == SeasonID::Xmass_2023 &&
         currentSeasonStatus() == SeasonStatus::Open;
}

}  // namespace game
