// Frame-stepped routines and delayed calls: timing, nesting, ownership and stopping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The component the tests run their routines on. The routines leave their traces in log and stage,
// so a test reads their timing from what has been recorded after a given number of frames.
struct Host : Component {
  std::vector<std::string> log;
  int stage = 0;

  Routine Timed(float seconds) {
    // Taken before the wait, so the logged number is the length of the wait in frames, not the
    // frame it ended in.
    uint64_t start = Time::FrameCount();
    co_await WaitForSeconds(seconds);
    log.push_back("timed after " + std::to_string(Time::FrameCount() - start));
  }
  Routine Inner() {
    log.push_back("inner start");
    co_await NextFrame();
    log.push_back("inner end");
  }
  Routine Outer() {
    log.push_back("outer start");
    // Outer resumes in the same frame in which Inner ends, so no extra frame lies between "inner
    // end" and "outer end".
    co_await Inner();
    log.push_back("outer end");
  }
  Routine Forever() {
    while (true) {
      // Counts once on starting and once per resume: a start and two frames give 3. The loop has
      // no exit, so the routine ends only when it is stopped from outside.
      ++stage;
      co_await NextFrame();
    }
  }
  Routine Until(bool* flag) {
    // The lambda copies the pointer, not the flag, so a test can set the flag later; the bool must
    // outlive the routine.
    co_await WaitUntil([flag] { return *flag; });
    log.push_back("until");
  }
  Routine Throws() {
    // Waiting first makes the exception arise during a frame instead of inside StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
  Routine Immediate() {
    log.push_back("ran");
    co_return;
  }

  int calls = 0;
  void Ping() { ++calls; }
  // Invoke looks operations up by the names added here, which is why "Ping" can be called and
  // "Pong" is refused.
  static void DeclareOperations(OperationTable& ops) { ops.Add("Ping", &Host::Ping); }
};

class Routines : public ::testing::Test {
 protected:
  // Members are initialised in declaration order and GameObject::Create is handed no engine, so
  // engine must stand above go, and go above host.
  Engine engine;
  GameObject* go = GameObject::Create("host");
  Host* host = go->AddComponent<Host>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }
};

TEST_F(Routines, TimedWaitsCountFramesOfScaledTime) {
  struct Case {
    float scale;
    float seconds;
    const char* expected;
  };
  const Case cases[] = {{1, 0.5f, "timed after 30"},
                        {0.5f, 0.5f, "timed after 60"},
                        {1, 0, "timed after 1"},
                        {2, 1, "timed after 30"}};
  for (const Case& c : cases) {
    host->log.clear();
    Time::SetTimeScale(c.scale);
    Time::SetFixedDeltaTime(c.scale / 60);
    host->StartRoutine(host->Timed(c.seconds));
    // Outlasts the longest case. At scale 0.5 a frame of 1/60 s adds 1/120 s of game time, so 0.5
    // s takes 60 frames; at scale 2 it adds 1/30 s, so 1 s takes 30.
    Frames(70);
    ASSERT_EQ(host->log.size(), 1u) << c.scale << " " << c.seconds;
    EXPECT_EQ(host->log[0], c.expected) << c.scale << " " << c.seconds;
  }
}

TEST_F(Routines, NestedRoutinesRunToTheirEnd) {
  host->StartRoutine(host->Outer());
  EXPECT_EQ(host->log, (std::vector<std::string>{"outer start", "inner start"}));
  Frames(1);
  EXPECT_EQ(host->log,
            (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(Routines, DeactivationStopsRoutinesButDisablingDoesNot) {
  host->StartRoutine(host->Forever());
  Frames(2);
  EXPECT_EQ(host->stage, 3);
  host->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(host->stage, 5);
  // Enabled again first, so that the halt that follows can only come from the inactive object.
  host->SetEnabled(true);
  go->SetActive(false);
  Frames(2);
  EXPECT_EQ(host->stage, 5);
  go->SetActive(true);
  Frames(2);
  EXPECT_EQ(host->stage, 5);  // reactivation does not restart them
  EXPECT_EQ(engine.GetRoutines().Count(), 0u);
}

TEST_F(Routines, ParentDeactivationStopsChildRoutines) {
  GameObject* parent = GameObject::Create("parent");
  go->GetTransform()->SetParent(parent->GetTransform());
  host->StartRoutine(host->Forever());
  parent->SetActive(false);
  Frames(3);
  // Only the run up to the first wait was counted; the object itself was never deactivated, just
  // its parent.
  EXPECT_EQ(host->stage, 1);
}

TEST_F(Routines, StopOneOrAll) {
  RoutineHandle a = host->StartRoutine(host->Forever());
  RoutineHandle b = host->StartRoutine(host->Forever());
  EXPECT_TRUE(engine.GetRoutines().IsRunning(a));
  host->StopRoutine(a);
  EXPECT_FALSE(engine.GetRoutines().IsRunning(a));
  EXPECT_TRUE(engine.GetRoutines().IsRunning(b));
  Frames(1);
  EXPECT_EQ(host->stage, 3);  // two starts plus one resume of b
  host->StopAllRoutines();
  Frames(1);
  EXPECT_EQ(host->stage, 3);
}

TEST_F(Routines, DestroyingTheOwnerStopsItsRoutines) {
  bool flag = false;
  host->StartRoutine(host->Until(&flag));
  DestroyImmediate(go);
  // Were the routine still waiting, this would resume it and make it write to the log of a
  // destroyed component.
  flag = true;
  Frames(2);
  EXPECT_EQ(engine.GetRoutines().Count(), 0u);
}

TEST_F(Routines, WaitUntilResumesInTheFirstFrameTheConditionHolds) {
  bool flag = false;
  host->StartRoutine(host->Until(&flag));
  Frames(3);
  EXPECT_TRUE(host->log.empty());
  flag = true;
  Frames(1);
  EXPECT_EQ(host->log, std::vector<std::string>{"until"});
}

TEST_F(Routines, ExceptionsAreLoggedAndEndTheRoutine) {
  LogCapture log;
  host->StartRoutine(host->Throws());
  Frames(2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
  EXPECT_EQ(engine.GetRoutines().Count(), 0u);
}

TEST_F(Routines, ARoutineThatNeverWaitsFinishesAtOnce) {
  RoutineHandle h = host->StartRoutine(host->Immediate());
  // The routine had ended before StartRoutine returned, so there is nothing left for a handle to
  // refer to.
  EXPECT_FALSE(h.Valid());
  EXPECT_EQ(host->log, std::vector<std::string>{"ran"});
}

TEST_F(Routines, RefusedOnInactiveObjects) {
  LogCapture log;
  go->SetActive(false);
  RoutineHandle h = host->StartRoutine(host->Forever());
  EXPECT_FALSE(h.Valid());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "StartRoutine"));
}

TEST_F(Routines, DelayedCallsRunOnGameTimeAndCanBeCancelled) {
  host->Invoke("Ping", 0.5f);
  EXPECT_TRUE(host->IsInvoking("Ping"));
  Frames(29);
  EXPECT_EQ(host->calls, 0);
  Frames(1);
  EXPECT_EQ(host->calls, 1);
  EXPECT_FALSE(host->IsInvoking());

  host->InvokeRepeating("Ping", 0, 0.25f);
  Frames(31);  // due at once, then 0.25 s and 0.5 s later
  // At 60 frames a second 0.25 s is 15 frames, so the calls fall in frames 1, 16 and 31: three
  // more on top of the first.
  EXPECT_EQ(host->calls, 4);
  host->CancelInvoke("Ping");
  Frames(30);
  EXPECT_EQ(host->calls, 4);

  // Disabled components still get their calls; destroyed ones never.
  host->Invoke("Ping", 0);
  host->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(host->calls, 5);
  host->Invoke("Ping", 0.1f);
  // host dangles after the destruction, so the test asks the Ref, which turns false, and no longer
  // reads calls.
  Ref<Host> ref = host;
  DestroyImmediate(host);
  Frames(10);
  EXPECT_FALSE(ref);
}

TEST_F(Routines, DelayedCallOfAnUnknownOperationIsAnError) {
  LogCapture log;
  host->Invoke("Pong", 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Pong"));
  EXPECT_FALSE(host->IsInvoking());
}

TEST_F(Routines, DelayedCallsStopAtTimeScaleZero) {
  Time::SetTimeScale(0);
  host->Invoke("Ping", 0.1f);
  // At scale 0 these frames add no game time, so the whole 0.1 s is still to come: 6 frames at
  // scale 1.
  Frames(60);
  EXPECT_EQ(host->calls, 0);
  Time::SetTimeScale(1);
  Frames(6);
  EXPECT_EQ(host->calls, 1);
}

}  // namespace
}  // namespace engine
