// The level session and the run timer over real frames: start, pause, finish, which callback is
// called, and the timer's survival across scene loads.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DeterministicFrameClock.h"
#include "engine/core/SceneManager.h"
#include "tests/economy/EconomyFixture.h"

namespace game {
namespace {

// A step of 123.4 ms is not a whole number of milliseconds, so rounding shows. A timer that cut
// each frame down to whole milliseconds would reach 10 x 123 = 1230 after ten frames, not 1234.
constexpr double STEP = 0.1234;  // ten frames make 1234 ms

// Callbacks write their labels into one list, so a test can check which of them ran, how often and
// in what order.
class EconomyRunTimerTest : public EconomyFixture {
 protected:
  // The clock goes in after the base set-up and before Start(), so the frames that a test runs
  // advance by STEP.
  void SetUp() override {
    EconomyFixture::SetUp();
    engine.SetFrameClock(std::make_unique<engine::DeterministicFrameClock>(STEP));
    Start();
  }

  // The label is copied into the closure, but the list is reached through the fixture pointer, so
  // a callback must not outlive its test.
  std::function<void()> Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
  // The flag is turned into text behind the label: NotePause("pause") called with true records
  // "pause paused".
  std::function<void(bool)> NotePause(std::string what) {
    return [this, what](bool paused) { calls.push_back(what + (paused ? " paused" : " running")); };
  }
  // The first frame starts the timer in its late update; the rest run it.
  void RunFor(int frames) {
    // Leaves "started" in the list, which tests that compare the list must expect or clear.
    economy.StartRun({}, Note("started"));
    Frames(frames + 1);
  }

  std::vector<std::string> calls;
};

TEST_F(EconomyRunTimerTest, ARunIsTimedFromItsStartToItsFinish) {
  economy.StartSession(12);
  economy.ResetRun();
  economy.StartRun({{0, 30}, {1, 2}}, Note("started"));
  EXPECT_TRUE(calls.empty());  // asked, not yet served
  Frames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"started"});
  Frames(9);
  // The finish is asked after one starting frame and nine timed ones. The next frame serves it and
  // still counts, which makes 10 x 123.4 = 1234 ms.
  economy.FinishRun(Note("finished"));
  EXPECT_EQ(calls.size(), 1u);
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"started", "finished"}));
  EXPECT_EQ(economy.GetGameTime(), 1234);
  EXPECT_FLOAT_EQ(economy.GetGameTimeInSeconds(), 1.234f);
  // Once finished, further frames neither move the time nor call a callback again.
  Frames(5);
  EXPECT_EQ(economy.GetGameTime(), 1234);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EconomyRunTimerTest, APauseKeepsTheElapsedTimeAndReportsItsFlag) {
  RunFor(5);
  // The pause is served in the following frame, whose step still counts: five steps from RunFor
  // and this one make 740.4 ms. The tolerance of 1 covers the lost fraction.
  economy.PauseRun(true, NotePause("pause"));
  Frames(1);
  const int paused = economy.GetGameTime();
  EXPECT_NEAR(paused, 6 * STEP * 1000, 1);
  Frames(4);
  EXPECT_EQ(economy.GetGameTime(), paused);

  economy.PauseRun(false, NotePause("resume"));
  Frames(1);  // resumed in this frame's late update
  // The frame that serves the resume adds nothing, so just these two steps are added to the paused
  // time, about 247 ms.
  Frames(2);
  EXPECT_NEAR(economy.GetGameTime(), paused + 2 * STEP * 1000, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"started", "pause paused", "resume running"}));

  // No callback is fine.
  economy.PauseRun(true, nullptr);
  Frames(1);
  EXPECT_EQ(calls.size(), 3u);
}

// Two requests are made before a frame can serve the first. The later one takes over, so one
// callback is heard, not two.
TEST_F(EconomyRunTimerTest, OnlyTheLatestStopRequestIsAnswered) {
  RunFor(2);
  calls.clear();
  struct Case {
    const char* name;
    std::function<void(Economy&)> first;
    std::function<void(Economy&)> second;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"pause, then finish",
       [this](Economy& e) { e.PauseRun(true, NotePause("pause")); },
       [this](Economy& e) { e.FinishRun(Note("finish")); },
       {"finish"}},
      {"finish, then pause",
       [this](Economy& e) { e.FinishRun(Note("finish")); },
       [this](Economy& e) { e.PauseRun(true, NotePause("pause")); },
       {"pause paused"}},
      {"two pauses",
       [this](Economy& e) { e.PauseRun(true, NotePause("first")); },
       [this](Economy& e) { e.PauseRun(true, NotePause("second")); },
       {"second paused"}},
  };
  for (const Case& c : cases) {
    c.first(economy);
    c.second(economy);
    // The second frame gives a wrongly kept first request the chance to show up in the list.
    Frames(2);
    EXPECT_EQ(calls, c.expected) << c.name;
    calls.clear();
    // The resume carries no callback, so it leaves no entry for the next case.
    economy.PauseRun(false, nullptr);
    Frames(1);
  }
  // Pause and resume asked in one frame: both acts report the latest flag.
  economy.PauseRun(true, NotePause("pause"));
  economy.PauseRun(false, NotePause("resume"));
  Frames(2);
  // Two entries with the second label show that callback and flag are read when the request is
  // served, not stored with each request.
  EXPECT_EQ(calls, (std::vector<std::string>{"resume running", "resume running"}));
}

TEST_F(EconomyRunTimerTest, SessionsAndResets) {
  EXPECT_EQ(economy.GetSessionLevelID(), 0);
  RunFor(4);
  economy.IncreaseDeathCount();
  economy.IncreaseDeathCount();
  EXPECT_EQ(economy.GetDeathCount(), 2);
  EXPECT_GT(economy.GetGameTime(), 0);

  // The reset acts at once: both getters are read again without a frame in between.
  economy.ResetRun();
  EXPECT_EQ(economy.GetDeathCount(), 0);
  EXPECT_EQ(economy.GetGameTime(), 0);
  Frames(3);
  EXPECT_EQ(economy.GetGameTime(), 0);  // reset means stopped

  RunFor(4);
  EXPECT_EQ(economy.StartSession(31), StartSessionStatus::SUCCESS);
  EXPECT_EQ(economy.GetSessionLevelID(), 31);
  EXPECT_EQ(economy.sessionLevelID, 31);
  // Starting a session clears the time left by RunFor(4) too, with no separate ResetRun.
  EXPECT_EQ(economy.GetGameTime(), 0);
  economy.FinishSession();
  // The id is -1 after a session has been finished, but 0 before the first one, so the two states
  // can be told apart.
  EXPECT_EQ(economy.GetSessionLevelID(), -1);
}

TEST_F(EconomyRunTimerTest, TheTimerOutlivesASceneLoad) {
  engine::SceneManager::Register("Menu", [](engine::Scene&) {});
  ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
  // The frame lets the requested load happen before the timer object is looked up by name.
  Frames(1);
  ASSERT_NE(engine::GameObject::Find(Economy::RUN_TIMER_NAME), nullptr);
  // Finding the object is not enough. It must also still be updated, so a full run is timed after
  // the load.
  RunFor(10);
  EXPECT_EQ(economy.GetGameTime(), 1234);
}

}  // namespace
}  // namespace game
