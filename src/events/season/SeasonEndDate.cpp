/*
 * Supplies the season windows with the date for their badges, read from the season asset at each
 * call.
 */
#include "src/events/season/SeasonEndDate.h"

#include "src/economy/SeasonDetails.h"

namespace game {

engine::DateTime SeasonEndDate() {
  const auto details = SeasonDetails::currentSeasonDetails();
  return details ? details->dateEnd.DateTime() : engine::DateTime();
}

}  // namespace game
