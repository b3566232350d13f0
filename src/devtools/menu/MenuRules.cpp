/*
 * Computes the next value for each cycling menu entry and formats time spans. The functions keep
 * no state: the current value, and for seasons the current time, come in as arguments.
 */
#include "src/devtools/menu/MenuRules.h"

#include <cstdio>
#include <cstdlib>

namespace game::menu_rules {

int NextSeasonItems(int items) {
  // Without this case 90 + 30 would exceed 100 and wrap to 0, skipping 100.
  if (items >= 81 && items <= 99) return 100;
  return items + 30 <= 100 ? items + 30 : 0;
}

int NextSeasonMilestone(int milestones) { return milestones + 1 < 4 ? milestones + 1 : 0; }

std::optional<int> NextInCycle(int value, int last) {
  // With last = 2 the cycle is 0, 1, 2, 0, while 5 or -1 gives no value.
  if (value < 0 || value > last) return std::nullopt;
  return value == last ? 0 : value + 1;
}

PhysicalSphere::PhysicsMode NextPhysicsMode(PhysicalSphere::PhysicsMode mode) {
  using Mode = PhysicalSphere::PhysicsMode;
  switch (mode) {
    case Mode::normal:
      return Mode::jetpack;
    case Mode::jetpack:
      return Mode::jetpackButton;
    default:
      return Mode::normal;
  }
}

std::string PrintTimeSpan(engine::TimeSpan span) {
  const long long hours = span.ticks / engine::TimeSpan::TICKS_PER_HOUR;
  const int minutes = std::abs(span.Minutes());
  const int seconds = std::abs(span.Seconds());
  char text[48];
  // Minus 90 minutes prints "-1:30:00" from the hours' own sign; minus 30 minutes has hours 0 and
  // needs the added "-" for "-0:30:00".
  std::snprintf(text, sizeof text, "%s%lld:%02d:%02d", span.ticks < 0 && hours == 0 ? "-" : "",
                hours, minutes, seconds);
  return text;
}

SeasonStep NextSeasonStatus(SeasonStatus before, engine::DateTime nowUtc) {
  const auto at = [&](double hours) {
    return DateStruct(nowUtc + engine::TimeSpan::FromHours(hours));
  };
  switch (before) {
    case SeasonStatus::None:
      return {SeasonStatus::NotStarted, at(24), at(48)};
    case SeasonStatus::NotStarted:
      return {SeasonStatus::Open, at(-24), at(24)};
    case SeasonStatus::Open:
      return {SeasonStatus::Ended, at(-48), at(-24)};
    case SeasonStatus::Ended:
      break;
  }
  return {SeasonStatus::None, at(0), at(0)};
}

}  // namespace game::menu_rules
