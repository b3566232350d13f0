#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/economy/DateStruct.h"
#include "src/economy/SeasonID.h"

namespace game::menu_rules {

// The keys "RESET PROGRESS" deletes, in the order it deletes them: the inventory, the lockers,
// pachinko, the session, the ad manager, the missions and the races version. Everything else
// ("yesads" and "useddebugmenu" included) survives a reset.
inline constexpr std::array<const char*, 7> PROGRESS_KEYS = {
    "UserInventory",         "M3Data",        "PachinkoData", "STORED_SESSIONMANAGER_DATA",
    "STORED_ADMANAGER_DATA", "MISSIONS_DATA", "rcVer"};

// "S Items": 0, 30, 60, 90, then 100 (from anything in 81..99), then 0.
int NextSeasonItems(int items);
// "S Milestone": 0, 1, 2, 3, then 0.
int NextSeasonMilestone(int milestones);
// One step of an A/B cycle 0..last: the next value, wrapping to 0; none for a value outside the
// cycle, which the menu must not overwrite.
std::optional<int> NextInCycle(int value, int last);
// The power-up switch: jetpack after normal, the button jetpack after jetpack, normal otherwise.
PhysicalSphere::PhysicsMode NextPhysicsMode(PhysicalSphere::PhysicsMode mode);
// "h:mm:ss" with the hours truncated toward zero. A negative span always starts with "-", also
// when it is under an hour and its hours read 0 (else a past moment would look like a future one).
std::string PrintTimeSpan(engine::TimeSpan span);

// The season override's next status and its dates (UTC calendar dates of the moments shown).
struct SeasonStep {
  SeasonStatus status = SeasonStatus::None;
  DateStruct start;
  DateStruct end;
};
SeasonStep NextSeasonStatus(SeasonStatus before, engine::DateTime nowUtc);

}  // namespace game::menu_rules
