/*
 * Checks how frame lengths from a clock turn into scaled time, unscaled time and fixed steps. An
 * engine takes its clock when it is built, and a deterministic clock makes step counts exact; the
 * default engine used here advances 1/60 s a frame. Settings go through the static Time interface
 * after the engine exists, and components or systems record what they see while frames run. The
 * real clock is tested by itself against a short sleep.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/DeterministicFrameClock.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RealFrameClock.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Registered with the engine as a system, it is told of the fixed steps as they are taken, which
// may be none, one or several in a frame.
struct StepCounter : EngineSystem {
  int steps = 0;
  float lastStep = 0;
  void OnPhysicsStep(float dt) override {
    ++steps;
    lastStep = dt;
  }
};

TEST(Time, FixedStepsFollowTheScaledClock) {
  struct Case {
    double frame;  // frame length in seconds
    float scale;
    float fixed;
    int frames;
    int expectedSteps;
  };
  const Case cases[] = {
      {1.0 / 60, 1, 1.0f / 60, 600, 600},     // one step per frame, over ten seconds
      {1.0 / 60, 0.5f, 0.5f / 60, 600, 600},  // scale / 60 keeps 60 steps per real second
      {1.0 / 30, 1, 1.0f / 60, 100, 200},
      {1.0 / 120, 1, 1.0f / 60, 120, 60},
      {1.0 / 60, 0, 0, 60, 0},
      {1.0 / 60, 0, 1.0f / 60, 60, 0},
      {1.0, 1, 1.0f / 60, 3, 60},  // capped at the maximum delta of 1/3 s: 20 steps a frame
  };
  for (const Case& c : cases) {
    // A new engine for each case, so that time left over from one cannot add a step to the next. A
    // frame of 1/120 s, for example, fills a 1/60 s step only every second time: 120 frames give
    // 60 steps.
    Engine engine(std::make_unique<DeterministicFrameClock>(c.frame));
    StepCounter counter;
    engine.AddSystem(&counter);
    Time::SetTimeScale(c.scale);
    Time::SetFixedDeltaTime(c.fixed);
    for (int i = 0; i < c.frames; ++i) engine.RunFrame();
    EXPECT_EQ(counter.steps, c.expectedSteps) << c.frame << " " << c.scale;
  }
}

TEST(Time, ReadingsInsideAndOutsideTheFixedStep) {
  Engine engine;
  struct Probe : Component {
    float fixedDelta = 0, fixedTime = 0, updateDelta = 0, updateTime = 0;
    bool sawFixed = false;
    void FixedUpdate() override {
      // The same call gives the fixed step here and the scaled frame time in Update. Both are 0.5
      // / 60 in this test, so one step falls in each frame and the two clocks agree.
      fixedDelta = Time::DeltaTime();
      fixedTime = Time::GameTime();
      sawFixed = Time::InFixedStep();
    }
    void Update() override {
      updateDelta = Time::DeltaTime();
      updateTime = Time::GameTime();
    }
  };
  Time::SetTimeScale(0.5f);
  Time::SetFixedDeltaTime(0.5f / 60);
  auto* probe = GameObject::Create("p")->AddComponent<Probe>();
  for (int i = 0; i < 10; ++i) engine.RunFrame();
  EXPECT_TRUE(probe->sawFixed);
  EXPECT_FLOAT_EQ(probe->fixedDelta, 0.5f / 60);
  EXPECT_FLOAT_EQ(probe->updateDelta, 0.5f / 60);
  EXPECT_NEAR(probe->updateTime, 10 * 0.5 / 60, 1e-6);
  EXPECT_NEAR(probe->fixedTime, 10 * 0.5 / 60, 1e-6);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60);
  // Unscaled time ignores the scale of 0.5: ten frames give 10 / 60 s, twice the game time.
  EXPECT_NEAR(Time::UnscaledTime(), 10.0 / 60, 1e-6);
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 10.0 / 60, 1e-6);
  EXPECT_EQ(Time::FrameCount(), 10u);
  EXPECT_FALSE(Time::InFixedStep());
}

TEST(Time, NegativeValuesAreClampedAndTheFrameCounterIsInjectable) {
  Engine engine;
  Time::SetTimeScale(-1);
  EXPECT_EQ(Time::TimeScale(), 0);
  Time::SetFixedDeltaTime(-1);
  EXPECT_EQ(Time::FixedDeltaTime(), 0);
  engine.SetFrameCount(99);
  engine.RunFrame();
  // The counter goes on from the injected value, so one frame after 99 reads 100.
  EXPECT_EQ(Time::FrameCount(), 100u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Time, TheRealClockMeasuresWallTimeBetweenFrames) {
  RealFrameClock clock;
  EXPECT_EQ(clock.NextFrameDelta(), 0);  // the first frame has no previous one
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  double delta = clock.NextFrameDelta();
  // A millisecond below the sleep allows for timer rounding; the wide upper limit allows for a
  // busy machine.
  EXPECT_GE(delta, 0.019);
  EXPECT_LT(delta, 5.0);
}

}  // namespace
}  // namespace engine
