// The moving obstacles' timing machine traced step by step at 60 steps per second: the delay,
// move, pause and next-leg rules for both loop types, where each action ends (the step nearest
// its end), legs without length, the paused game, and the ramp's scrolling top material.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "src/level/Level.h"
#include "src/level/MovingObject.h"
#include "src/level/RampTerrain.h"

namespace game::testing {
namespace {

// Writes down every pose it is told to take, with the timing step it was told in (0: at reset).
class TraceMover : public MovingObject {
 public:
  struct Call {
    uint64_t step;
    float t;
    int direction;
  };
  std::vector<Call> calls;

  // Called for a pose at reset and during legs. Delays and pauses make no call, so they show up as
  // step numbers missing from the list.
  void UpdateObject(float t, int direction) override {
    calls.push_back({AdvancedSteps(), t, direction});
  }

  // Returns the first call of a step. The step count survives a reset, so a pose taken at reset
  // can share its number with the last running step; tests that want that later pose read
  // calls.back() instead.
  std::optional<Call> At(uint64_t step) const {
    for (const Call& call : calls) {
      if (call.step == step) return call;
    }
    return std::nullopt;
  }
};

// A pose expected at a step (direction 0: no pose at all at that step).
struct Pose {
  uint64_t step;
  float t;
  int direction;
};

// The defaults describe one-second yoyo legs that start forward without delay or pauses, so a case
// names only what differs. Designated initializers must follow the order of these fields.
struct TraceCase {
  std::string name;
  float startDelay = 0;
  int startDirection = 1;
  // The share of the first leg already done at the start. With 0.5 and a one-second leg 30 steps
  // remain, so the leg ends at step 31 instead of 61. With 1 nothing remains, and step 1 already
  // belongs to the pause or the next leg.
  float startT = 0;
  // Yoyo turns the direction round for the next leg. Rewind repeats the same direction from t = 0,
  // so it uses only the duration and pause of its start direction.
  MovingObject::LoopType loop = MovingObject::LoopType::yoyo;
  float forwardDuration = 1;
  float forwardPause = 0;
  float backwardsDuration = 1;
  float backwardsPause = 0;
  std::vector<Pose> expected;
};

// A bare world at the engine's deterministic 1/60 s per frame: one physics step per frame.
class MovingObjectTest : public ::testing::Test {
 public:
  // Only fills in the fields. The caller still has to call OnLevelReset, which takes the start
  // pose, and then OnLevelStart, which lets the timing run. The warning test looks for the
  // object's name in the log.
  TraceMover* Mover(const TraceCase& c) {
    auto* mover = engine::GameObject::Create("Mover")->AddComponent<TraceMover>();
    mover->startDelay = c.startDelay;
    mover->startDirection = c.startDirection;
    mover->startT = c.startT;
    mover->loopType = c.loop;
    mover->forwardDuration = c.forwardDuration;
    mover->forwardPause = c.forwardPause;
    mover->backwardsDuration = c.backwardsDuration;
    mover->backwardsPause = c.backwardsPause;
    return mover;
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine.RunFrame();
  }

  engine::Engine engine;
  // Each test gets a new fixture, and with it a new world and a new capture, so the tests can
  // demand exact warning counts.
  engine::LogCapture log;
};

TEST_F(MovingObjectTest, TracesFollowTheDelayMovePauseAndNextLegRules) {
  using Loop = MovingObject::LoopType;
  // The share of a one-second leg covered in one step; a half-second leg covers 2 * S. The step on
  // which an action ends is also where the next one starts counting, so a leg that follows another
  // action shows S first, not 0: the delay ends on step 31 and step 32 gives S.
  const float S = 1.0f / 60;
  // Durations round to whole steps. 0.99 s is 59.4 steps, so the leg that starts on step 1 ends on
  // step 60 with t about 0.993. 1.01 s is 60.6 steps, so it ends on step 62 with t about 1.007: a
  // mover's UpdateObject has to accept values slightly past 1. A leg of zero or negative length
  // still takes one step of its own, with t = 1.
  const std::vector<TraceCase> cases = {
      {.name = "delay, yoyo with both pauses",
       .startDelay = 0.5f,
       .forwardDuration = 1,
       .forwardPause = 0.25f,
       .backwardsDuration = 0.5f,
       .backwardsPause = 0.5f,
       .expected = {{0, 0, 1},
                    // The delay's 30 steps count from the first step after the start.
                    {1, 0, 0},
                    {31, 0, 0},
                    {32, S, 1},
                    {91, 1, 1},
                    // The forward pause: 15 steps without a pose.
                    {92, 0, 0},
                    {106, 0, 0},
                    {107, 2 * S, -1},
                    {136, 1, -1},
                    {137, 0, 0},
                    {166, 0, 0},
                    {167, S, 1}}},
      {.name = "start in mid-leg",
       .startT = 0.5f,
       .expected = {{0, 0.5f, 1},
                    {1, 0.5f, 1},
                    {16, 0.75f, 1},
                    {31, 1, 1},
                    {32, S, -1},
                    {91, 1, -1},
                    {92, S, 1}}},
      {.name = "start at the end without a pause",
       .startT = 1,
       .forwardDuration = 0.5f,
       .backwardsDuration = 0.5f,
       .expected = {{0, 1, 1}, {1, 0, -1}, {31, 1, -1}, {32, 2 * S, 1}}},
      {.name = "start at the end of a backward leg, rewind",
       .startDirection = -1,
       .startT = 1,
       .loop = Loop::rewind,
       .backwardsPause = 0.25f,
       .expected = {{0, 1, -1}, {1, 0, 0}, {15, 0, 0}, {16, 0, 0}, {17, S, -1}}},
      {.name = "rewind with a pause jumps back to the start",
       .loop = Loop::rewind,
       .forwardDuration = 0.5f,
       .forwardPause = 0.25f,
       .expected = {{1, 0, 1}, {31, 1, 1}, {32, 0, 0}, {46, 0, 0}, {47, 2 * S, 1}, {76, 1, 1}}},
      {.name = "a leg of 0.99 s ends on its nearest step, a little short of 1",
       .forwardDuration = 0.99f,
       .expected = {{60, 59 / 60.0f / 0.99f, 1}, {61, S, -1}}},
      {.name = "a leg of 1.01 s ends on its nearest step, a little past 1",
       .forwardDuration = 1.01f,
       .expected = {{61, 60 / 60.0f / 1.01f, 1}, {62, 61 / 60.0f / 1.01f, 1}, {63, S, -1}}},
      {.name = "a leg of no length ends at once with t = 1",
       .forwardDuration = 0,
       .expected = {{1, 1, 1}, {2, S, -1}, {61, 1, -1}, {62, 1, 1}, {63, S, -1}}},
      {.name = "a negative leg ends at once with t = 1",
       .forwardDuration = 1,
       .backwardsDuration = -2,
       .expected = {{61, 1, 1}, {62, 1, -1}, {63, S, 1}}},
  };
  for (const TraceCase& c : cases) {
    SCOPED_TRACE(c.name);
    TraceMover* mover = Mover(c);
    mover->OnLevelReset();
    mover->OnLevelStart();
    // Enough for the latest pose any case expects, at step 167.
    Step(200);
    for (const Pose& want : c.expected) {
      const std::optional<TraceMover::Call> got = mover->At(want.step);
      if (want.direction == 0) {
        EXPECT_FALSE(got) << "a pose at step " << want.step;
        continue;
      }
      // The optional is dereferenced below, so a missing pose has to end the test here.
      ASSERT_TRUE(got) << "no pose at step " << want.step;
      EXPECT_NEAR(got->t, want.t, 1e-4f) << "step " << want.step;
      EXPECT_EQ(got->direction, want.direction) << "step " << want.step;
    }
    // Looks at all the calls, not just the listed steps: dividing by a leg's zero length would
    // give infinity or NaN.
    for (const TraceMover::Call& call : mover->calls) {
      ASSERT_TRUE(std::isfinite(call.t)) << "step " << call.step;
    }
    engine::Destroy(mover->GetGameObject());
    // The cases share one world, so a frame runs after the mover is destroyed and before the next
    // one is created.
    Step(1);
  }
}

TEST_F(MovingObjectTest, StandsStillAtItsStartPoseUntilTheLevelStarts) {
  TraceMover* mover = Mover({.name = "quarter", .startT = 0.25f, .expected = {}});
  mover->OnLevelReset();
  Step(30);
  // The single call is the pose taken at reset; the 30 frames before the start add none and count
  // no steps.
  ASSERT_EQ(mover->calls.size(), 1u);
  EXPECT_EQ(mover->calls[0].t, 0.25f);
  EXPECT_EQ(mover->AdvancedSteps(), 0u);
  // A reset in mid-leg starts over from the start pose, inactive again.
  mover->OnLevelStart();
  Step(40);
  mover->OnLevelReset();
  Step(10);
  EXPECT_EQ(mover->calls.back().t, 0.25f);
  // This is the reset's own pose. It carries 40 because the count was kept, and the ten inactive
  // frames after it added nothing.
  EXPECT_EQ(mover->calls.back().step, 40u);
  EXPECT_FALSE(mover->isActive);
  EXPECT_EQ(mover->action, MovingObject::ActionType::move);
  EXPECT_EQ(mover->actionStartTime, -1);
  // The count of steps run is kept over resets.
  EXPECT_EQ(mover->AdvancedSteps(), 40u);
}

TEST_F(MovingObjectTest, ALegOfNoLengthIsReportedOnce) {
  TraceMover* mover =
      Mover({.name = "no length", .forwardDuration = 0, .backwardsDuration = 0, .expected = {}});
  mover->OnLevelReset();
  mover->OnLevelStart();
  Step(10);
  // Both legs have no length, so a new one begins on each of the ten steps, yet the warning comes
  // once for the object and not once per leg.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Mover"));
  for (const TraceMover::Call& call : mover->calls) EXPECT_EQ(call.t, call.step == 0 ? 0 : 1);
}

TEST_F(MovingObjectTest, ThePausedGameFreezesLegsAndTheyResumeWhereTheyWere) {
  TraceMover* mover = Mover({.name = "one second", .forwardDuration = 1, .expected = {}});
  mover->OnLevelReset();
  mover->OnLevelStart();
  Step(21);
  // Step 1 is t = 0, so after 21 steps 20 have elapsed.
  EXPECT_NEAR(mover->calls.back().t, 20 / 60.0f, 1e-5f);
  engine::Time::SetTimeScale(0);
  Step(50);
  // Legs are measured in counted steps, and the 50 paused frames count none. The next running
  // frame is therefore step 22, with t = 21/60.
  EXPECT_EQ(mover->AdvancedSteps(), 21u);
  engine::Time::SetTimeScale(1);
  Step(1);
  EXPECT_NEAR(mover->calls.back().t, 21 / 60.0f, 1e-5f);
  // The leg ends 60 running steps after it began, however long the pause was.
  Step(39);
  EXPECT_NEAR(mover->calls.back().t, 1, 1e-5f);
  EXPECT_EQ(mover->calls.back().direction, 1);
  Step(1);
  EXPECT_EQ(mover->calls.back().direction, -1);
}

TEST_F(MovingObjectTest, StepsShorterThanAMillisecondAreSkipped) {
  TraceMover* mover = Mover({.name = "one second", .forwardDuration = 1, .expected = {}});
  mover->OnLevelReset();
  mover->OnLevelStart();
  // A frame still lasts 1/60 s, so it now holds several physics steps, each too short to count.
  engine::Time::SetFixedDeltaTime(0.0009f);
  Step(3);
  EXPECT_EQ(mover->AdvancedSteps(), 0u);
  EXPECT_EQ(mover->calls.size(), 1u);
  engine::Time::SetFixedDeltaTime(0.001f);
  Step(1);
  // One frame holds about 16 steps of a millisecond, so the test asks only that some were counted,
  // not for an exact number.
  EXPECT_GT(mover->AdvancedSteps(), 0u);
}

// A terrain whose third material may carry the overlay texture.
class RampTerrainTest : public MovingObjectTest {
 public:
  RampTerrain* Ramp(bool overlay) {
    engine::GameObject* object = engine::GameObject::Create("Ramp");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    top = std::make_shared<engine::Material>();
    // Setting an offset is what gives the material the overlay property; without it the ramp has
    // nothing to scroll. The scroll starts from 0.5.
    if (overlay) top->SetTextureOffset(RampTerrain::propertyName, {0, 0.5f});
    renderer->SetSharedMaterials({side, side, top, side});
    auto* ramp = object->AddComponent<RampTerrain>();
    // The component already exists when it gets its renderer, so it cannot rely on having one
    // while it is being added.
    ramp->renderer = renderer;
    return ramp;
  }
  // Reads the material in the renderer's slot rather than ramp.topMaterial, so the checks see what
  // is drawn.
  static engine::Vector2 Offset(const RampTerrain& ramp) {
    return ramp.renderer->GetSharedMaterials()[RampTerrain::TOP_SLOT]->GetTextureOffset(
        RampTerrain::propertyName);
  }

  std::shared_ptr<engine::Material> side = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> top;
};

TEST_F(RampTerrainTest, ScrollsItsOwnCopyOfTheTopMaterialBackwardAndWraps) {
  RampTerrain* ramp = Ramp(true);
  // 6 / 60 is 0.1 a frame: three frames take the offset from 0.5 to 0.2, and three more pass 0 and
  // end at 0.9.
  ramp->speed = 6;
  // Its first step, at creation, only waits for the next frame.
  EXPECT_EQ(ramp->renderer->GetSharedMaterials()[2], top);
  Step(3);
  ASSERT_NE(ramp->topMaterial, top);
  EXPECT_EQ(ramp->renderer->GetSharedMaterials()[2], ramp->topMaterial);
  EXPECT_EQ(ramp->renderer->GetSharedMaterials()[0], side);
  EXPECT_NEAR(Offset(*ramp).y, 0.2f, 1e-5f) << "0.1 a frame";
  // Other renderers may use the shared material, so its offset has to stay where it was.
  EXPECT_EQ(top->GetTextureOffset(RampTerrain::propertyName).y, 0.5f) << "the shared one moved";
  Step(3);
  EXPECT_NEAR(Offset(*ramp).y, 0.9f, 1e-5f) << "below 0 it wraps by adding 1";
  engine::Time::SetTimeScale(0);
  Step(3);
  EXPECT_NEAR(Offset(*ramp).y, 0.9f, 1e-5f);
}

TEST_F(RampTerrainTest, TakesUpANewTopMaterialOnceItsCopyIsCleared) {
  RampTerrain* ramp = Ramp(true);
  Step(5);
  // Holding the pointer keeps the first copy alive, so the second cannot reuse its address and the
  // comparison below means something.
  const std::shared_ptr<engine::Material> firstCopy = ramp->topMaterial;
  auto retheme = std::make_shared<engine::Material>();
  retheme->SetTextureOffset(RampTerrain::propertyName, {0, 0.75f});
  ramp->renderer->SetSharedMaterials({side, side, retheme, side});
  // Swapping the renderer's materials is followed by clearing the copy; the null tells the ramp to
  // look at the slot again.
  ramp->topMaterial = nullptr;
  Step(1);
  ASSERT_NE(ramp->topMaterial, firstCopy);
  ASSERT_NE(ramp->topMaterial, retheme);
  // One frame both makes the new copy and scrolls it, from the new material's 0.75 and at the
  // default speed of 1.
  EXPECT_NEAR(Offset(*ramp).y, 0.75f - 1 / 60.0f, 1e-5f);
}

TEST_F(RampTerrainTest, ATopMaterialWithoutTheOverlayNeverScrolls) {
  RampTerrain* ramp = Ramp(false);
  // An unchanged version shows that nothing was written to the material, which a check of the
  // offset alone could miss.
  const uint64_t version = top->Version();
  Step(10);
  EXPECT_FALSE(ramp->topMaterialIsValid);
  EXPECT_EQ(ramp->topMaterial, top);
  EXPECT_EQ(ramp->renderer->GetSharedMaterials()[2], top);
  EXPECT_EQ(top->Version(), version);
  // A top without the overlay is an ordinary case, unlike a missing slot, so it brings no warning.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(RampTerrainTest, ARendererWithoutATopSlotIsReportedOnceAndLeftAlone) {
  engine::GameObject* object = engine::GameObject::Create("Flat");
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  // One material leaves no slot at index 2. The ramp has to check the size before reading it and
  // must not add slots.
  renderer->SetSharedMaterials({side});
  auto* ramp = object->AddComponent<RampTerrain>();
  ramp->renderer = renderer;
  Step(10);
  EXPECT_FALSE(ramp->topMaterialIsValid);
  EXPECT_EQ(renderer->GetSharedMaterials().size(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Flat"));
}

}  // namespace
}  // namespace game::testing
