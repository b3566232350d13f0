/*
 * Tests the watcher that tells a listener when a ball has fallen too far. Most tests write the
 * ball's record by hand, step the frames and compare the frame numbers the listener collected; the
 * last one rolls a real ball off a box. The watcher notes the height at take-off, checks the drop
 * against an allowance on every tenth frame, and stops after declaring a fall. Listener, goal-ball
 * flag and instance are static, so they must be cleared between tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "BallScene.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Time.h"
#include "src/ball/body/ISphereFallListener.h"
#include "src/ball/body/VantuFallDistanceReset.h"

namespace game {
namespace {

using engine::Vector3;

struct FallListener : ISphereFallListener {
  std::vector<uint64_t> frames;
  void SphereIsFallingForQuiteSomeTime() override { frames.push_back(engine::Time::FrameCount()); }
};

// The watcher on a ball whose record the test writes itself, as the body would.
class FallWatch : public testing::BallScene {
 protected:
  FallListener listener;
  engine::GameObject* ball = nullptr;
  VantuTarget* record = nullptr;
  VantuFallDistanceReset* watcher = nullptr;

  FallWatch() { VantuFallDistanceReset::gameplay = &listener; }
  // The static pointer leads to a member of this fixture and would dangle after it, so it is
  // cleared while the listener still exists.
  ~FallWatch() override {
    VantuFallDistanceReset::gameplay = nullptr;
    VantuFallDistanceReset::pvpBallPresent = false;
  }

  void MakeWatchedRecord() {
    ball = engine::GameObject::Create("Ball");
    record = ball->AddComponent<VantuTarget>();
    watcher = ball->AddComponent<VantuFallDistanceReset>();
  }

  // Takes off at height 100 with the given horizontal speed, then sits at the given drop.
  void TakeOff(float horizontalSpeed) {
    record->stateAir = VantuTarget::StatesAir::AIR_ASCENDING;
    record->position = {0, 100, 0};
    // The factors 0.6 and 0.8 make the horizontal speed exactly the given one, since 0.36 + 0.64 =
    // 1. The -3 must not count towards it.
    record->velocity = {horizontalSpeed * 0.6f, -3, horizontalSpeed * 0.8f};
    ball->GetTransform()->SetPosition(record->position);
    Step();
  }
  void DropTo(float drop) {
    record->position = {0, 100 - drop, 0};
    ball->GetTransform()->SetPosition(record->position);
  }
};

TEST_F(FallWatch, ADropBeyondTheAllowanceIsDeclaredOnTheNextTenthFrame) {
  struct Case {
    float speed;
    bool goalBall;
    float allowance;
  };
  // The allowance is 17 plus 0.4 per unit of horizontal speed, at most 8 more: speed 10 gives 21,
  // and 20 and 30 both give 25. A goal ball gets 12 less.
  for (const Case& c : {Case{0, false, 17}, Case{30, false, 25}, Case{10, false, 21},
                        Case{20, false, 25}, Case{0, true, 5}, Case{10, true, 9}}) {
    MakeWatchedRecord();
    VantuFallDistanceReset::pvpBallPresent = c.goalBall;
    listener.frames.clear();
    TakeOff(c.speed);
    EXPECT_TRUE(watcher->startFallYSet);
    EXPECT_FLOAT_EQ(watcher->startFallY, 100);
    DropTo(c.allowance - 0.1f);
    // 25 frames hold at least two checks, so silence here means the drop was judged and allowed.
    Step(25);
    EXPECT_TRUE(listener.frames.empty()) << c.speed << " " << c.goalBall;
    DropTo(c.allowance + 0.1f);
    const uint64_t passed = engine::Time::FrameCount();
    Step(25);
    ASSERT_EQ(listener.frames.size(), 1u) << c.speed << " " << c.goalBall;
    EXPECT_EQ(listener.frames[0] % 10, 0u);
    EXPECT_LE(listener.frames[0] - passed, 10u) << "the first tenth frame after the drop";
    EXPECT_FALSE(watcher->startFallYSet) << "watching stops with the declaration";
    // Destroying the ball frees the single instance; otherwise the next case's watcher would count
    // as a duplicate.
    engine::DestroyImmediate(ball);
  }
}

TEST_F(FallWatch, LevelGeometryBelowHoldsTheDeclarationBack) {
  MakeWatchedRecord();
  TakeOff(0);
  DropTo(30);
  // A lower platform 75 below the ball still touches the look-down sphere (reaching 80 down).
  engine::GameObject* lower = Box({0, 100 - 30 - 75, 0}, {4, 1, 4});
  Step(40);
  EXPECT_TRUE(listener.frames.empty());
  // Obstacles are not level geometry for this test.
  lower->SetLayer(Layers::Obstacle);
  Step(10);
  EXPECT_EQ(listener.frames.size(), 1u);
}

TEST_F(FallWatch, LandingResetsTheWatchToTheNextTakeOff) {
  MakeWatchedRecord();
  TakeOff(0);
  DropTo(10);
  Step(3);
  record->stateAir = VantuTarget::StatesAir::GROUND;
  Step();
  EXPECT_FALSE(watcher->startFallYSet);
  // The second flight starts 10 lower: 17 more below it is needed, not 7.
  record->stateAir = VantuTarget::StatesAir::AIR_DESCENDING;
  Step();
  EXPECT_FLOAT_EQ(watcher->startFallY, 90);
  // The ball is now at 75, 15 below the new start but 25 below the old one, so a start height left
  // over from the first flight would cause a declaration here.
  DropTo(25);
  Step(20);
  EXPECT_TRUE(listener.frames.empty());
  DropTo(27.5f);
  Step(20);
  EXPECT_EQ(listener.frames.size(), 1u);
}

// The second watcher doesn't take over, not even when the first is destroyed: the instance is then
// null.
TEST_F(FallWatch, ASecondWatcherIsReportedAndTheFirstStaysTheInstance) {
  MakeWatchedRecord();
  VantuFallDistanceReset* first = watcher;
  EXPECT_EQ(VantuFallDistanceReset::instance(), first);
  engine::LogCapture log;
  engine::GameObject::Create("Other")->AddComponent<VantuFallDistanceReset>();
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "duplicate instance of VantuFallDistanceReset"));
  EXPECT_EQ(VantuFallDistanceReset::instance(), first);
  engine::DestroyImmediate(ball);
  EXPECT_EQ(VantuFallDistanceReset::instance(), nullptr);
}

TEST_F(FallWatch, ARealBallFallingOffTheCourseIsDeclaredOnceAfterTheDrop) {
  Box({0, -0.5f, 0}, {4, 1, 4});
  MakeBall({0, 0.5f, 1.2f});
  watcher = sphere->GetGameObject()->AddComponent<VantuFallDistanceReset>();
  Settle();
  body->SetVelocity({0, 0, 3});
  float takeOff = 0;
  float dropAtDeclaration = 0;
  struct Once : ISphereFallListener {
    FallWatch* test;
    float* drop;
    float* takeOffHeight;
    int calls = 0;
    void SphereIsFallingForQuiteSomeTime() override {
      ++calls;
      *drop = *takeOffHeight - test->body->GetPosition().y;
      EXPECT_EQ(engine::Time::FrameCount() % 10, 0u);
    }
  } once;
  once.test = this;
  once.drop = &dropAtDeclaration;
  once.takeOffHeight = &takeOff;
  VantuFallDistanceReset::gameplay = &once;
  for (int i = 0; i < 240 && once.calls == 0; ++i) {
    Step();
    // Copied every frame because the watcher drops its start height when it declares; the last
    // copy is the one the callback measures from.
    if (watcher->startFallYSet) takeOff = watcher->startFallY;
  }
  ASSERT_EQ(once.calls, 1);
  EXPECT_LT(takeOff, 0.5f) << "take-off is measured once the record shows the air";
  EXPECT_GT(dropAtDeclaration, 17);
  // At most ten frames of falling past the allowance, at terminal speed below 50.
  EXPECT_LT(dropAtDeclaration, 17 + 8 + 10 * 50.0f / 60.0f);
  // Sixty frames contain six more checks, enough to expose a repeated declaration.
  Step(60);
  EXPECT_EQ(once.calls, 1) << "no second declaration without landing";
}

}  // namespace
}  // namespace game
