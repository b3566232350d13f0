// The menu's stepping rules: the season-item, milestone, A/B and power-up cycles, the season
// override's statuses and dates, and PrintTimeSpan (past moments under an hour keep their sign).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/devtools/menu/MenuRules.h"

namespace game::menu_rules {
namespace {

using engine::TimeSpan;
using Mode = PhysicalSphere::PhysicsMode;

// Checks the menu's stepping functions by handing them a present value and comparing the value
// they return, mostly from tables of pairs. No fixture is used and the tests share no state, so
// they can run in any order. The tables also hold values off the normal cycle, to pin down where
// such a value lands. For the season items, a step of 30 that ends at 100 or less stands (70 gives
// 100), one that overshoots gives 0 (75 and 80), and 81 to 99 stop at 100.
TEST(MenuRulesTest, SeasonItemsAndMilestonesCycle) {
  const std::vector<std::pair<int, int>> items = {{0, 30},   {30, 60},  {60, 90},  {90, 100},
                                                  {100, 0},  {75, 0},   {85, 100}, {70, 100},
                                                  {81, 100}, {99, 100}, {80, 0}};
  for (const auto& [from, to] : items) EXPECT_EQ(NextSeasonItems(from), to) << "from " << from;
  const std::vector<std::pair<int, int>> milestones = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {7, 0}};
  for (const auto& [from, to] : milestones)
    EXPECT_EQ(NextSeasonMilestone(from), to) << "from " << from;
}

TEST(MenuRulesTest, ABCyclesWrapAndRefuseValuesOutsideThem) {
  // The second argument is the highest value itself, not a count: with 16 the cycle runs 0 to 16,
  // so 15 still steps to 16 and only 16 wraps.
  EXPECT_EQ(NextInCycle(0, 16), 1);
  EXPECT_EQ(NextInCycle(15, 16), 16);
  EXPECT_EQ(NextInCycle(16, 16), 0);
  EXPECT_EQ(NextInCycle(17, 16), std::nullopt) << "a publisher value beyond the cycle";
  EXPECT_EQ(NextInCycle(-1, 2), std::nullopt);
  EXPECT_EQ(NextInCycle(2, 2), 0);
  EXPECT_EQ(NextInCycle(3, 3), 0);
}

TEST(MenuRulesTest, PowerUpSwitchCycles) {
  EXPECT_EQ(NextPhysicsMode(Mode::normal), Mode::jetpack);
  EXPECT_EQ(NextPhysicsMode(Mode::jetpack), Mode::jetpackButton);
  EXPECT_EQ(NextPhysicsMode(Mode::jetpackButton), Mode::normal);
  // Mode::none is no stop on the cycle, but stepping from it enters at normal.
  EXPECT_EQ(NextPhysicsMode(Mode::none), Mode::normal);
}

TEST(MenuRulesTest, PrintTimeSpan) {
  const auto span = [](int h, int m, int s) {
    return TimeSpan{h * TimeSpan::TICKS_PER_HOUR + m * TimeSpan::TICKS_PER_MINUTE +
                    s * TimeSpan::TICKS_PER_SECOND};
  };
  // Hours run on past 24 with no day part. Fractions of a second are cut, not rounded, and the
  // sign comes from the span itself: minus one millisecond prints zeros with a minus.
  const std::vector<std::pair<TimeSpan, std::string>> cases = {
      {span(0, 0, 0), "0:00:00"},
      {span(1, 2, 3), "1:02:03"},
      {span(49, 59, 59), "49:59:59"},
      {-span(25, 30, 0), "-25:30:00"},
      {-span(1, 0, 5), "-1:00:05"},
      // Under an hour in the past: the hours read 0, the sign must still show.
      {-span(0, 30, 0), "-0:30:00"},
      {-span(0, 0, 1), "-0:00:01"},
      {TimeSpan{-TimeSpan::TICKS_PER_MILLISECOND}, "-0:00:00"},
      {TimeSpan{TimeSpan::TICKS_PER_SECOND - 1}, "0:00:00"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(PrintTimeSpan(value), text) << value.ticks;
}

TEST(MenuRulesTest, SeasonStatusCycleWithItsDates) {
  // Late in the day: a day either side crosses the date line exactly once.
  const engine::DateTime now = *engine::DateTime::FromCalendar(2026, 2, 28, 23, 30);
  struct Case {
    SeasonStatus before;
    SeasonStatus after;
    DateStruct start;
    DateStruct end;
  };
  // From 28 February 2026, one day on is 1 March and two days on is 2 March. So NotStarted begins
  // tomorrow, Open runs from yesterday to tomorrow, Ended closed yesterday, and None puts today in
  // both dates.
  const std::vector<Case> cases = {
      {SeasonStatus::None, SeasonStatus::NotStarted, {2026, 3, 1}, {2026, 3, 2}},
      {SeasonStatus::NotStarted, SeasonStatus::Open, {2026, 2, 27}, {2026, 3, 1}},
      {SeasonStatus::Open, SeasonStatus::Ended, {2026, 2, 26}, {2026, 2, 27}},
      {SeasonStatus::Ended, SeasonStatus::None, {2026, 2, 28}, {2026, 2, 28}},
  };
  for (const Case& c : cases) {
    const SeasonStep step = NextSeasonStatus(c.before, now);
    SCOPED_TRACE(static_cast<int>(c.before));
    EXPECT_EQ(step.status, c.after);
    EXPECT_EQ(std::tie(step.start.year, step.start.month, step.start.day),
              std::tie(c.start.year, c.start.month, c.start.day));
    EXPECT_EQ(std::tie(step.end.year, step.end.month, step.end.day),
              std::tie(c.end.year, c.end.month, c.end.day));
  }
}

}  // namespace
}  // namespace game::menu_rules
