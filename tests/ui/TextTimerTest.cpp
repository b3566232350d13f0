// The countdown label on a fake UTC clock: its three running forms, the end text with and
// without a prefix or blanking, the one callback, a stopped timer, and that it follows the wall
// clock rather than game time.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Label.h"
#include "src/ui/TextTimer.h"

namespace game {
namespace {

using engine::TimeSpan;

// A timer on its own label, the wall clock frozen at noon of a known day until a test moves it.
class TextTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    now = engine::DateTime::FromCalendar(2026, 6, 15, 12, 0, 0, 0, engine::DateTimeKind::Utc)
              ->Ticks();
    // The source reads now at each call, so Advance takes effect at the next read. It also holds
    // this fixture, which is why TearDown resets the clock.
    engine::WallClock::SetSource([this] { return now; });
    auto* object = engine::GameObject::Create("Offer timer");
    label = object->AddComponent<engine::Label>();
    // The label is already on the object when the timer is added, so the timer can pick it up by
    // itself.
    timer = object->AddComponent<TextTimer>();
  }
  void TearDown() override {
    engine::WallClock::Reset();
    // The time scale is global and one test sets it to 0.
    engine::Time::SetTimeScale(1);
  }

  void Advance(TimeSpan span) { now += span.ticks; }
  const std::string& Text() const { return label->GetText(); }

  int64_t now = 0;
  engine::Engine engine;
  engine::Label* label = nullptr;
  TextTimer* timer = nullptr;
};

TEST_F(TextTimerTest, ACreatedTimerShowsTheIdleTextOnItsOwnLabel) {
  EXPECT_EQ(timer->timeLabel.Get(), label);
  EXPECT_EQ(Text(), "-- : --");
  EXPECT_FALSE(timer->IsTimerRunning());
}

TEST_F(TextTimerTest, TheRunningLabelTakesTheLargestWholeUnit) {
  struct Case {
    TimeSpan left;
    std::string text;
  };
  const auto s = [](double seconds) { return TimeSpan::FromSeconds(seconds); };
  // From a day up the text shows days and hours, from an hour up hours and minutes, below that
  // minutes and seconds. The rest is cut, not rounded: 3 d 23 h 59 min reads 3d 23h, and half a
  // second reads 0:00 while the timer still runs.
  const Case cases[] = {
      {s(25 * 3600), "Ends in 1d 1h"},
      {s(24 * 3600), "Ends in 1d 0h"},
      {s(3 * 86400 + 23 * 3600 + 59 * 60), "Ends in 3d 23h"},
      {s(24 * 3600 - 1), "Ends in 23h 59m"},
      {s(3600), "Ends in 1h 0m"},
      {s(3600 - 1), "Ends in 59:59"},
      {s(59 * 60 + 5), "Ends in 59:05"},
      {s(100 * 86400 + 5 * 3600), "Ends in 100d 5h"},
      {s(10 * 60), "Ends in 10:00"},
      {s(30), "Ends in 0:30"},
      {s(0.5), "Ends in 0:00"},
  };
  timer->prefix = "Ends in ";
  for (const Case& c : cases) {
    // The clock stands still in this loop, so the whole span is left when the frame writes the
    // text. Each start replaces the end set by the case before.
    timer->StartTimer(c.left);
    engine.RunFrame();
    EXPECT_EQ(Text(), c.text) << c.left.TotalSeconds() << " s left";
    EXPECT_TRUE(timer->IsTimerRunning()) << c.left.TotalSeconds();
  }
}

TEST_F(TextTimerTest, ReachingTheEndWritesTheEndTextStopsAndCallsBackOnce) {
  struct Case {
    bool emptyStringOnFinish;
    std::string text;
  };
  // The prefix stays in front of the end text, but blanking removes the prefix too.
  const Case cases[] = {{false, "Ends in -- : --"}, {true, ""}};
  for (const Case& c : cases) {
    int calls = 0;
    timer->prefix = "Ends in ";
    timer->emptyStringOnFinish = c.emptyStringOnFinish;
    // Set again for each case, because the counter the previous callback refers to has gone out of
    // scope.
    timer->SetAction([&] { ++calls; });
    timer->StartTimer(2.0f);
    engine.RunFrame();
    EXPECT_EQ(Text(), "Ends in 0:02");
    Advance(TimeSpan::FromSeconds(2));  // exactly at the end counts as reached
    engine.RunFrame();
    EXPECT_EQ(Text(), c.text) << c.emptyStringOnFinish;
    EXPECT_FALSE(timer->IsTimerRunning());
    // More time and two more frames show that a finished timer neither calls back again nor
    // rewrites its label.
    Advance(TimeSpan::FromSeconds(5));
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_EQ(calls, 1) << c.emptyStringOnFinish;
    EXPECT_EQ(Text(), c.text);
  }
}

TEST_F(TextTimerTest, AnEndAlreadyPastFinishesOnTheFirstFrameEvenWithoutACallback) {
  // The end lies at 11:00 with the clock at noon. No action is set, so finishing has to cope with
  // an empty callback.
  timer->StartTimer(engine::DateTime(now, engine::DateTimeKind::Utc) - TimeSpan::FromHours(1));
  engine.RunFrame();
  EXPECT_EQ(Text(), "-- : --");
  EXPECT_FALSE(timer->IsTimerRunning());
}

TEST_F(TextTimerTest, AStoppedTimerKeepsItsLabelAndNeverCallsBack) {
  int calls = 0;
  timer->SetAction([&] { ++calls; });
  timer->StartTimer(TimeSpan::FromMinutes(2));
  engine.RunFrame();
  timer->StopTimer();
  // This goes 3 minutes past the old end, so a timer that was still running would finish here.
  Advance(TimeSpan::FromMinutes(5));
  engine.RunFrame();
  EXPECT_EQ(Text(), "2:00");
  EXPECT_EQ(calls, 0);
}

TEST_F(TextTimerTest, ItCountsWallTimeWhileTheGameIsPaused) {
  timer->StartTimer(TimeSpan::FromMinutes(10));
  // Scale 0 freezes game time, so only the wall clock moves: 10 - 4 = 6 minutes left.
  engine::Time::SetTimeScale(0);
  Advance(TimeSpan::FromMinutes(4));
  engine.RunFrame();
  EXPECT_EQ(Text(), "6:00");
}

TEST_F(TextTimerTest, ALocalEndTimeCountsToTheInstantItNames) {
  engine::WallClock::SetFixedLocalOffset(TimeSpan::FromHours(2).ticks);
  // 12:30 UTC becomes 14:30 local time. Read as if it were UTC, it would leave 2h 30m instead of
  // 30:00.
  const engine::DateTime localEnd =
      engine::DateTime(now, engine::DateTimeKind::Utc).AddMinutes(30).ToLocalTime();
  timer->StartTimer(localEnd);
  engine.RunFrame();
  // The text is already written, so clearing the global offset cannot change it and keeps it away
  // from later tests.
  engine::WallClock::SetFixedLocalOffset(std::nullopt);
  EXPECT_EQ(Text(), "30:00");
}

TEST_F(TextTimerTest, ATimerWithoutALabelStillRunsAndCallsBack) {
  // This object has no label component, so there is nowhere to write, yet the end must still be
  // noticed.
  auto* bare = engine::GameObject::Create("Bare timer")->AddComponent<TextTimer>();
  bool called = false;
  bare->SetAction([&] { called = true; });
  bare->StartTimer(1.0f);
  Advance(TimeSpan::FromSeconds(1));
  engine.RunFrame();
  EXPECT_TRUE(called);
}

}  // namespace
}  // namespace game
