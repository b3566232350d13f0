/*
 * Runs the game timer in a real engine, frame by frame, and checks when its requests take effect.
 * A stop is served in the timer's update and a start in its late update, so the moment of asking
 * decides which frame serves it. The driver component asks from inside a frame; the tests
 * otherwise ask between frames. The rest covers the upper limit, alerts, rounding and unscaled
 * time.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/foundation/GameTimer.h"

namespace game {
namespace {

// The time one RunFrame is expected to add; elapsed times below are multiples of it.
constexpr float FRAME = 1.0f / 60.0f;

// Runs test code inside a frame's update or late-update phase, after the timer's own (it is
// created after the timer).
class Driver : public engine::Component {
 public:
  std::function<void()> onUpdate;
  std::function<void()> onLateUpdate;
  void Update() override {
    // The slot is emptied before the call, so the code runs once and may itself put in a new call
    // for a later frame.
    if (auto call = std::exchange(onUpdate, nullptr)) call();
  }
  void LateUpdate() override {
    if (auto call = std::exchange(onLateUpdate, nullptr)) call();
  }
};

class GameTimerTest : public ::testing::Test {
 protected:
  // The order of these members matters: the engine must exist before objects are created in it,
  // and the driver comes after the timer so that its calls run after the timer's own.
  engine::Engine engine;
  GameTimer* timer = GameTimer::Create("GameTimer Test");
  Driver* driver = engine::GameObject::Create("driver")->AddComponent<Driver>();
  std::vector<std::string> calls;

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }
  std::function<void()> Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
};

TEST_F(GameTimerTest, StartTakesEffectInTheNextLateUpdate) {
  Frames(3);
  EXPECT_EQ(timer->GetTime(3), 0);
  timer->StartTimer(Note("started"));
  EXPECT_EQ(timer->GetState(), GameTimer::TimerState::reset);
  EXPECT_TRUE(calls.empty());

  // Asked during this frame's updates: served in the same frame's late phase.
  engine.RunFrame();
  EXPECT_EQ(calls, std::vector<std::string>{"started"});
  EXPECT_EQ(timer->GetState(), GameTimer::TimerState::running);
  EXPECT_EQ(timer->GetTime(3), 0);
  // The frame that served the start counted nothing, so six more frames give exactly six frame
  // times, 0.1 s.
  Frames(6);
  EXPECT_NEAR(timer->GetTime(3), 6 * FRAME, 1e-3);
}

TEST_F(GameTimerTest, StopAskedAfterTheTimersUpdateWaitsForTheNextFrame) {
  timer->StartTimer(nullptr);
  Frames(1);
  // The timer's update has already passed in this frame, so the stop waits for the next one and
  // that frame's time still counts: two frame times in all.
  driver->onLateUpdate = [&] { timer->StopTimer(Note("stopped")); };
  Frames(1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(timer->GetState(), GameTimer::TimerState::running);
  Frames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"stopped"});
  EXPECT_EQ(timer->GetState(), GameTimer::TimerState::paused);
  const float kept = timer->GetTime(3);
  EXPECT_NEAR(kept, 2 * FRAME, 1e-3);
  Frames(5);
  EXPECT_EQ(timer->GetTime(3), kept);

  // A start asked in the update phase is served in that frame's late phase.
  driver->onUpdate = [&] { timer->StartTimer(Note("restarted")); };
  Frames(1);
  EXPECT_EQ(calls.back(), "restarted");
  EXPECT_EQ(timer->GetState(), GameTimer::TimerState::running);
}

// Both requests wait side by side. The update serves the stop and the late update of the same
// frame then serves the start, so both callbacks run and the timer ends up running.
TEST_F(GameTimerTest, StopThenStartBeforeTheUpdateLeavesItRunning) {
  timer->StopTimer(Note("stopped"));
  timer->StartTimer(Note("started"));
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"stopped", "started"}));
  EXPECT_EQ(timer->GetState(), GameTimer::TimerState::running);
}

TEST_F(GameTimerTest, ResetKeepsAWaitingStart) {
  timer->SetTime(5.0f);
  timer->StartTimer(Note("started"));
  // Clears the five seconds but not the pending start, which is still served and counts from zero.
  timer->ResetTimer();
  Frames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"started"});
  EXPECT_EQ(timer->GetTime(3), 0);
  Frames(2);
  EXPECT_NEAR(timer->GetTime(3), 2 * FRAME, 1e-3);
}

TEST_F(GameTimerTest, ElapsedTimeStopsAtTheLimit) {
  timer->SetTime(3599.99f);
  timer->StartTimer(nullptr);
  Frames(2);
  // Time has passed the limit, 3599.99 + 1/60 being about 3600.007, but the state changes only
  // when the time is read. This check must therefore come before GetTime.
  EXPECT_EQ(timer->GetState(), GameTimer::TimerState::running);
  EXPECT_FLOAT_EQ(timer->GetTime(3), 3599.999f);
  EXPECT_EQ(timer->GetState(), GameTimer::TimerState::hitlimit);
  EXPECT_EQ(timer->GetTime(), 3599999);
  // The text rounds to hundredths, so 3599.999 s reads as a full 60 minutes although the stored
  // time stays below it.
  EXPECT_EQ(timer->ToString(), "60:00.00");

  // At the limit a start still calls back, but the timer does not run again; it takes a restart,
  // which sets the time to zero at once.
  timer->StartTimer(Note("started"));
  Frames(3);
  EXPECT_EQ(calls, std::vector<std::string>{"started"});
  EXPECT_EQ(timer->GetState(), GameTimer::TimerState::hitlimit);
  EXPECT_EQ(timer->GetTime(), 3599999);

  timer->RestartTimer(nullptr);
  EXPECT_EQ(timer->GetTime(3), 0);
  Frames(1);
  EXPECT_EQ(timer->GetState(), GameTimer::TimerState::running);
}

TEST_F(GameTimerTest, StopBanksPastTheLimitAsHitLimit) {
  timer->SetTime(3599.998f);
  timer->StartTimer(nullptr);
  Frames(1);
  // Nothing reads the time in between here, so it is the stop itself that finds the limit passed
  // and chooses hitlimit over paused.
  timer->StopTimer(nullptr);
  Frames(1);
  EXPECT_EQ(timer->GetState(), GameTimer::TimerState::hitlimit);
  EXPECT_EQ(timer->GetTime(), 3599999);
}

TEST_F(GameTimerTest, AlertsFireInTheUpdateOnceReached) {
  std::vector<float> alerts;
  auto onAlert = [&](float time) { alerts.push_back(time); };

  // Time zero is already reached, so the alert fires in the next update without a start, and then
  // not again.
  timer->SetAlert(0, onAlert);
  Frames(1);
  EXPECT_EQ(alerts, std::vector<float>{0});
  Frames(2);
  EXPECT_EQ(alerts.size(), 1u);

  // A paused timer past the alert time fires although it does not run.
  timer->SetTime(2.0f);
  timer->SetAlert(1.5f, onAlert);
  Frames(1);
  EXPECT_EQ(alerts, (std::vector<float>{0, 1.5f}));

  timer->ResetTimer();
  timer->SetAlert(10 * FRAME, onAlert);
  timer->StartTimer(nullptr);
  // The first frame serves the start in its late phase, so the tenth update sees nine frame times
  // and the eleventh sees ten.
  Frames(10);
  EXPECT_EQ(alerts.size(), 2u);
  Frames(1);
  EXPECT_EQ(alerts.size(), 3u);

  timer->SetAlert(0, onAlert);
  // Drops the waiting alert before an update can fire it.
  timer->ResetAlert();
  Frames(1);
  EXPECT_EQ(alerts.size(), 3u);
}

TEST_F(GameTimerTest, SetTimeContinuesFromTheGivenValue) {
  timer->StartTimer(nullptr);
  Frames(4);
  // A whole number is taken as milliseconds and a float as seconds, so the type of the argument
  // matters: 1500 means 1.5 s.
  timer->SetTime(1500);
  EXPECT_FLOAT_EQ(timer->GetTime(3), 1.5f);
  Frames(3);
  EXPECT_NEAR(timer->GetTime(3), 1.5f + 3 * FRAME, 1e-3);
}

TEST_F(GameTimerTest, TextsAndMillisecondsRoundOnce) {
  const struct {
    float seconds;
    int decimals;
    float rounded;
    int milliseconds;
    std::string text;
  } cases[] = {
      {2.125f, 2, 2.12f, 2125, "00:02.12"},    // half to even
      {1.29f, 2, 1.29f, 1290, "00:01.29"},     // the float lies just below 1.29
      {65.37f, 2, 65.37f, 65370, "01:05.37"},  //
      {0.0625f, 3, 0.062f, 62, "00:00.06"},    // half to even at three decimals
      {59.999f, 1, 60.0f, 59999, "01:00.00"},  // carries into the minutes
      {1.015f, 3, 1.015f, 1015, "00:01.02"},   // half a hundredth in whole ms: to even
      {1.035f, 3, 1.035f, 1035, "00:01.04"},   // even though 1.035f lies below the half
  };
  // The text is rounded from whole milliseconds and not from the float: 1.035 s is 1035 ms, or
  // 103.5 hundredths, and the half goes to the even 104.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    timer->SetTime(c.seconds);
    EXPECT_FLOAT_EQ(timer->GetTime(c.decimals), c.rounded);
    EXPECT_EQ(timer->GetTime(), c.milliseconds);
    EXPECT_EQ(timer->ToString(), c.text);
    int minutes = -1;
    int seconds = -1;
    int hundreds = -1;
    timer->GetTime(minutes, seconds, hundreds);
    int shown[3] = {};
    // The parts are read back from the expected text, so the split into minutes, seconds and
    // hundredths must round and carry exactly as the text does.
    ASSERT_EQ(std::sscanf(c.text.c_str(), "%d:%d.%d", &shown[0], &shown[1], &shown[2]), 3);
    EXPECT_EQ(minutes, shown[0]);
    EXPECT_EQ(seconds, shown[1]);
    EXPECT_EQ(hundreds, shown[2]);
  }
}

TEST_F(GameTimerTest, UnscaledTimersIgnoreTheTimeScale) {
  GameTimer* idle = GameTimer::Create("idle");
  idle->useUnscaledTime = true;
  timer->StartTimer(nullptr);
  idle->StartTimer(nullptr);
  Frames(1);
  // Set after the frame that starts both timers. The next 30 frames then add nothing to the scaled
  // timer and 30/60 = 0.5 s to the unscaled one.
  engine::Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(timer->GetTime(3), 0);
  EXPECT_NEAR(idle->GetTime(3), 0.5f, 1e-3);
}

}  // namespace
}  // namespace game
