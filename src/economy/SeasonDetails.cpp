#include "src/economy/SeasonDetails.h"

#include "engine/base/Log.h"
#include "engine/core/WallClock.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "engine/resources/Resources.h"

namespace game {

bool SeasonDetails::currentSeasonDetailsLoaded = false;
std::shared_ptr<SeasonDetails> SeasonDetails::_currentSeasonDetails;
bool SeasonDetails::useDebugDetails = false;
std::shared_ptr<SeasonDetails> SeasonDetails::debugSeasonDetails;
SeasonStatus SeasonDetails::debugSeasonStatus = SeasonStatus::None;

SeasonDetails::SeasonDetails() {
  DateStruct today(engine::DateTime(engine::WallClock::UtcNowTicks(), engine::DateTimeKind::Utc));
  dateStart = today;
  dateEnd = today;
}

SeasonStatus SeasonDetails::StatusAt(int64_t utcTicks) const {
  int64_t start = dateStart.DateTime().Ticks();
  int64_t end = dateEnd.DateTime().Ticks();
  if (start >= end) return SeasonStatus::None;
  if (utcTicks < start) return SeasonStatus::NotStarted;
  if (utcTicks > end) return SeasonStatus::Ended;
  return SeasonStatus::Open;
}

std::shared_ptr<SeasonDetails> SeasonDetails::currentSeasonDetails() {
  if (useDebugDetails) return debugSeasonDetails;
  if (!currentSeasonDetailsLoaded) {
    currentSeasonDetailsLoaded = true;
    _currentSeasonDetails = engine::Resources::LoadAsset<SeasonDetails>(RESOURCE_PATH);
    if (!_currentSeasonDetails) {
      engine::Log::Warning(std::string("No season asset at ") + RESOURCE_PATH);
    }
  }
  return _currentSeasonDetails;
}

SeasonStatus SeasonDetails::currentSeasonStatus() {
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

void SeasonDetails::ResetForTests() {
  currentSeasonDetailsLoaded = false;
  _currentSeasonDetails.reset();
  useDebugDetails = false;
  debugSeasonDetails.reset();
  debugSeasonStatus = SeasonStatus::None;
}

}  // namespace game
