// The hand-moved clock: set to a moment, moved by whole milliseconds (truncated toward zero,
// backwards too).
#include <gtest/gtest.h>

#include <vector>

#include "src/devtools/menu/TimeHack.h"
#include "src/foundation/Single.h"

namespace game {
namespace {

// Moves the simulated clock by fractional seconds and compares its distance from the start in
// ticks, resetting the singles around the test so no clock state carries over.
TEST(TimeHackTest, AdvancesByWholeMilliseconds) {
  Singles::ResetForTests();
  const engine::DateTime start = *engine::DateTime::FromCalendar(2026, 5, 1, 12, 0);
  struct Case {
    double seconds;
    int64_t milliseconds;
  };
  // The fraction is dropped toward zero: -0.0019 s is -1.9 ms and gives -1, where rounding down
  // would give -2.
  const std::vector<Case> cases = {{1.0, 1000},        {1.0009, 1000}, {0.0005, 0},
                                   {2.9999, 2999},     {-1.5, -1500},  {-0.0019, -1},
                                   {86400, 86'400'000}};
  for (const Case& c : cases) {
    TimeHack::Init(start);
    TimeHack::AdvanceTime(c.seconds);
    EXPECT_EQ((TimeHack::SimulatedNow() - start).ticks,
              c.milliseconds * engine::TimeSpan::TICKS_PER_MILLISECOND)
        << c.seconds << " s";
  }
  // Moves add up: 400 ms twice gives 800.
  TimeHack::Init(start);
  TimeHack::AdvanceTime(0.4);
  TimeHack::AdvanceTime(0.4);
  EXPECT_EQ((TimeHack::SimulatedNow() - start).ticks,
            800 * engine::TimeSpan::TICKS_PER_MILLISECOND);
  // Setting and moving the clock doesn't make it active.
  EXPECT_FALSE(TimeHack::Active());
  Singles::ResetForTests();
}

}  // namespace
}  // namespace game
