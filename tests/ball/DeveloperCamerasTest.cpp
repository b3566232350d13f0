// The developer cameras and the follow rules: free-look pitch limits, unbounded yaw and its two
// speeds with the frame Left Shift is let go; the ball orbit's start behind the heading, its
// elevation limit and a ball without a heading; the transform orbit; and the four follow rules at
// their edges.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "src/ball/camera/ConstantSpeedFollowMode.h"
#include "src/ball/camera/FixedFollowMode.h"
#include "src/ball/camera/FreeLookPoseProvider.h"
#include "src/ball/camera/LerpFollowMode.h"
#include "src/ball/camera/MouseOrbitPoseProvider.h"
#include "src/ball/camera/SmoothDampFollowMode.h"
#include "src/ball/camera/VantuMouseOrbitPoseProvider.h"
#include "tests/ball/CameraScene.h"
#include "tests/ball/ScriptedInput.h"

namespace game {
namespace {

using engine::InputEventType;
using engine::KeyCode;
using engine::Mathf;
using engine::Vec3;
using engine::Vector3;
using testing::CameraScene;
using testing::ExpectNear;
using testing::Key;

// Pointer movement of `delta` pixels; the mouse axes read a tenth of it.
engine::InputEvent MouseMove(int frame, const engine::Vector2& delta) {
  engine::InputEvent event;
  event.frame = frame;
  event.type = InputEventType::MouseMove;
  event.hasPosition = true;
  // The position is the same in each event; only the delta tells one movement from another.
  event.position = {640, 360};
  event.hasDelta = true;
  event.delta = delta;
  return event;
}

// Five frames of the chase camera on a resting ball give the free look a view to take over. One
// ChangeMode then leads from chase to free-look; the next ones lead to orbit and back to chase.
class FreeLook : public CameraScene {
 protected:
  FreeLookPoseProvider* freeLook = nullptr;
  void SetUp() override {
    Roll({0, 0, 1}, 0);
    Frames(5);
    cameraOperator->ChangeMode();
    freeLook = cameraOperator->freeLookPoseProvider.Get();
  }
};

TEST_F(FreeLook, StartsFromTheViewTheCameraHad) {
  const Vector3 before = cameraOperator->GetTransform()->Forward();
  Frames(1);
  ExpectNear(cameraOperator->GetTransform()->Forward(), before, "no jump on the switch", 1e-4f);
  // Both cameras count pitch in degrees with positive values looking down, so the number carries
  // over without a change of sign.
  EXPECT_NEAR(freeLook->xAngle, Chase().current.angleVertical, 1e-3f);
  EXPECT_TRUE(freeLook->allowDispatch);
}

TEST_F(FreeLook, PitchStopsAtTheLimitAndYawIsUnbounded) {
  // Script frames count from this call, not from the engine's start: SetUp has already run five
  // frames, yet the event for frame 0 is read by the next one. The second downward movement pushes
  // against a limit already reached.
  testing::Play({MouseMove(0, {0, -5000}), MouseMove(1, {0, -5000}), MouseMove(2, {0, 9000}),
                 MouseMove(3, {100, 0}), MouseMove(4, {100, 0}), MouseMove(5, {100, 0}),
                 MouseMove(6, {100, 0})});
  Frames(2);
  EXPECT_EQ(freeLook->xAngle, 89) << "straight down at most";
  Frames(1);
  EXPECT_EQ(freeLook->xAngle, -89) << "straight up at most";
  const float yaw = freeLook->yAngle;
  Frames(4);
  // 100 pixels read as 10 on the axis and turn the view 100 degrees, so four frames add 400. A yaw
  // wrapped to a full turn would end up only 40 degrees further.
  EXPECT_NEAR(freeLook->yAngle, yaw + 400, 1e-3f) << "past a full turn";
}

TEST_F(FreeLook, ShiftAndWMoveThirtyMetresASecondAndTheReleaseFrameTen) {
  testing::Play({Key(0, InputEventType::KeyDown, KeyCode::LeftShift),
                 Key(0, InputEventType::KeyDown, KeyCode::W),
                 Key(10, InputEventType::KeyUp, KeyCode::LeftShift),
                 Key(13, InputEventType::KeyUp, KeyCode::W)});
  // Speed in metres a second for each frame. Shift and W are held in frames 0 to 9, which is 30 /
  // 60 = 0.5 m a frame. The KeyUp in frame 10 already drops that same frame to 10, and W let go in
  // frame 13 stops the camera at once.
  const float expected[] = {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 10, 10, 10, 0, 0};
  for (size_t frame = 0; frame < std::size(expected); ++frame) {
    const Vector3 before = cameraOperator->GetTransform()->GetPosition();
    const Vector3 forward = cameraOperator->GetTransform()->Forward();
    Frames(1);
    const Vector3 moved = cameraOperator->GetTransform()->GetPosition() - before;
    EXPECT_NEAR(Vec3::Magnitude(moved), expected[frame] * DT, 1e-4f) << frame;
    // A frame without movement has no direction to compare, so the last two entries skip this
    // check.
    if (expected[frame] > 0) ExpectNear(Vec3::Normalize(moved), forward, "along the view");
  }
}

TEST_F(FreeLook, SideKeysMoveAlongTheRightAxis) {
  testing::Play(
      {Key(0, InputEventType::KeyDown, KeyCode::D), Key(6, InputEventType::KeyUp, KeyCode::D),
       Key(6, InputEventType::KeyDown, KeyCode::A), Key(12, InputEventType::KeyUp, KeyCode::A),
       Key(12, InputEventType::KeyDown, KeyCode::S)});
  // The axes are read once, before moving. No mouse movement is scripted, so the view does not
  // turn and they hold for all 18 frames.
  const Vector3 start = cameraOperator->GetTransform()->GetPosition();
  const Vector3 right = cameraOperator->GetTransform()->Right();
  const Vector3 forward = cameraOperator->GetTransform()->Forward();
  Frames(6);
  // Without Shift the speed is 10 m/s, and six frames of 1/60 s make 1 metre. A then undoes
  // exactly that, since D goes up in the same frame A goes down.
  ExpectNear(cameraOperator->GetTransform()->GetPosition(), start + right * 1.0f, "D: right");
  Frames(6);
  ExpectNear(cameraOperator->GetTransform()->GetPosition(), start, "A: back left");
  Frames(6);
  ExpectNear(cameraOperator->GetTransform()->GetPosition(), start - forward * 1.0f, "S: back");
}

TEST_F(FreeLook, AnInitialTargetIsLookedAtWhenEnabled) {
  engine::GameObject* mark = engine::GameObject::Create("Mark");
  mark->GetTransform()->SetPosition({20, 3, 40});
  // SetUp has already enabled the free look, and the target is looked at on enabling. Setting it
  // here has no effect until the modes have gone once round.
  freeLook->intialTarget = mark->GetTransform();
  cameraOperator->ChangeMode();  // orbit
  cameraOperator->ChangeMode();  // chase
  cameraOperator->ChangeMode();  // free-look again: enabled, so it looks at the mark
  Frames(1);
  // The direction is taken from where the camera stands after the frame, so the check does not
  // depend on which position it started from.
  const Vector3 toMark =
      Vec3::Normalize(Vector3(20, 3, 40) - cameraOperator->GetTransform()->GetPosition());
  ExpectNear(cameraOperator->GetTransform()->Forward(), toMark, "facing the mark", 1e-3f);
}

// Nothing is switched on here: tests either call SetTarget on the provider directly or change
// modes until the orbit is the active camera.
class BallOrbit : public CameraScene {
 protected:
  VantuMouseOrbitPoseProvider* orbit = nullptr;
  void SetUp() override { orbit = cameraOperator->vantuMouseOrbitPoseProvider.Get(); }
};

TEST_F(BallOrbit, StartsFiveMetresBehindTheHeading) {
  struct Case {
    Vector3 heading;
    float yAngle;
    Vector3 camera;
  };
  // The yaw is in radians, with the camera at ball + 5 * (cos yaw, 0, -sin yaw) when level. For
  // heading +z, yaw PI / 2 gives (0, 0, -5), so a ball at (2, 0, 3) puts the camera at (2, 0, -2).
  // For heading +x, PI would be the same place as -PI, but the test expects the negative number.
  const Case cases[] = {{{1, 0, 0}, -Mathf::PI, {-3, 0, 3}},
                        {{0, 0, 1}, Mathf::PI / 2, {2, 0, -2}},
                        {{-1, 0, 0}, 0, {7, 0, 3}}};
  for (const Case& c : cases) {
    Roll(c.heading, 4, {2, 0, 3});
    orbit->SetTarget(ball);
    EXPECT_NEAR(orbit->yAngle, c.yAngle, 1e-5f) << c.heading.x << " " << c.heading.z;
    EXPECT_NEAR(orbit->xAngle, 0, 1e-6f);
    const OrientedPoint pose = orbit->GetPose();
    ExpectNear(pose.position, c.camera, "behind the ball");
    ExpectNear(pose.forward(), c.heading, "looking at the ball");
    // GetPose also stores the pose it returns in orientedPoint.
    ExpectNear(orbit->orientedPoint.position, c.camera, "kept");
  }
  EXPECT_TRUE(orbit->allowDispatch);
}

// A zero heading has no direction to derive angles from, and one NaN angle would spread into the
// whole pose. The checks require finite numbers and the usual 5 metres from the ball; which side
// the camera ends up on is left open.
TEST_F(BallOrbit, ABallWithoutAHeadingGivesALevelOrbitNotNaN) {
  Roll({0, 0, 0}, 0, {1, 1, 1});
  orbit->SetTarget(ball);
  EXPECT_TRUE(std::isfinite(orbit->xAngle));
  EXPECT_TRUE(std::isfinite(orbit->yAngle));
  const OrientedPoint pose = orbit->GetPose();
  EXPECT_TRUE(std::isfinite(pose.position.x) && std::isfinite(pose.position.y) &&
              std::isfinite(pose.position.z));
  EXPECT_NEAR(Vec3::Distance(pose.position, {1, 1, 1}), 5, 1e-4f);
}

TEST_F(BallOrbit, ElevationStopsAtItsLimitAndTheMouseTurnsIt) {
  Roll({0, 0, 1}, 0);
  cameraOperator->ChangeMode();
  cameraOperator->ChangeMode();  // orbit: enabled, it starts behind the ball
  // Ends the test here if the mode order changes, since the checks below would otherwise read
  // another camera's view.
  ASSERT_EQ(cameraOperator->currentMode, CameraOperator::Mode::mouseorbit);
  testing::Play({MouseMove(0, {0, -5000}), MouseMove(1, {0, 5000}), MouseMove(2, {0, 5000}),
                 MouseMove(3, {3, 0})});
  Frames(1);
  // A downward pointer movement raises xAngle, and the orbit's height is -5 * sin(xAngle), so the
  // upper limit puts the camera below the ball.
  EXPECT_FLOAT_EQ(orbit->xAngle, VantuMouseOrbitPoseProvider::ELEVATION_LIMIT);
  EXPECT_LT(cameraOperator->GetTransform()->GetPosition().y, 0) << "below the ball, looking up";
  Frames(2);
  EXPECT_FLOAT_EQ(orbit->xAngle, -VantuMouseOrbitPoseProvider::ELEVATION_LIMIT);
  // 5 * sin(limit) exceeds 4.9 only when the limit is above about 1.37 radians, just short of
  // straight overhead.
  EXPECT_GT(cameraOperator->GetTransform()->GetPosition().y, 4.9f) << "nearly overhead";
  const float yaw = orbit->yAngle;
  Frames(1);
  // 3 pixels read as 0.3 on the axis; times 0.1 and 10 that is 0.3 radians.
  EXPECT_NEAR(orbit->yAngle, yaw + 0.1f * 0.3f * 10, 1e-5f);
  EXPECT_NEAR(Vec3::Distance(cameraOperator->GetTransform()->GetPosition(), ball->position), 5,
              1e-4f);
}

// The arguments are radius, elevation and yaw in radians. Positive elevation goes below the
// target, and yaw turns from +x toward -z. For (5, 0.5, 1) the offset is about (2.37, -2.40,
// -3.69), which is again 5 long. Radius 0 must give the origin whatever the angles.
TEST(BallOrbitMath, SphericalToCartesianMatchesTheOrbitOffset) {
  const float cases[][3] = {{5, 0, 0}, {5, 0.5f, 1}, {2, -1.2f, -2.5f}, {0, 1, 1}};
  for (const auto& c : cases) {
    const Vector3 v = VantuMouseOrbitPoseProvider::SphericalToCartesian(c[0], c[1], c[2]);
    EXPECT_NEAR(Vec3::Magnitude(v), c[0], 1e-5f);
    EXPECT_NEAR(v.y, -c[0] * std::sin(c[1]), 1e-5f);
    EXPECT_NEAR(v.x, c[0] * std::cos(c[1]) * std::cos(c[2]), 1e-5f);
    EXPECT_NEAR(v.z, -c[0] * std::cos(c[1]) * std::sin(c[2]), 1e-5f);
  }
}

TEST_F(CameraScene, TransformOrbitCirclesItsTarget) {
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->GetTransform()->SetPosition({1, 0, 1});
  auto* orbit = engine::GameObject::Create("Orbit")->AddComponent<MouseOrbitPoseProvider>();
  // Without a target the pose falls back to the provider's own transform.
  EXPECT_EQ(orbit->GetPose().position, orbit->GetTransform()->GetPosition())
      << "nothing to circle yet";
  orbit->target = target->GetTransform();
  Frames(1);
  // The helper object is there after the first frame with a target. ASSERT, not EXPECT, because
  // the next line dereferences it.
  ASSERT_NE(orbit->internalTransform.Get(), nullptr);
  EXPECT_EQ(orbit->internalTransform->GetGameObject()->GetName(), "TransformRuntimeCreatedObject");
  OrientedPoint pose = orbit->GetPose();
  ExpectNear(pose.position, {1, 0, -4}, "behind the target");
  ExpectNear(pose.forward(), {0, 0, 1}, "facing it");

  testing::Play({MouseMove(0, {10, 0})});
  Frames(1);
  pose = orbit->GetPose();
  // 10 pixels read as 1 on the axis and turn this orbit 10 degrees; the ball orbit counts its
  // angles in radians. The camera moves from (1, 0, -4) to about (0.13, 0, -3.92).
  const float turn = 10 * Mathf::DEG2RAD;
  ExpectNear(pose.position, {1 - 5 * std::sin(turn), 0, 1 - 5 * std::cos(turn)},
             "10 degrees round");
  ExpectNear(pose.forward(), Vec3::Normalize(Vector3(1, 0, 1) - pose.position), "still facing it");

  // The helper is a separate object in the scene, so the orbit has to take it along when
  // destroyed, or one would be left behind for each orbit.
  engine::Destroy(orbit->GetGameObject());
  Frames(2);
  EXPECT_EQ(engine::GameObject::Find("TransformRuntimeCreatedObject"), nullptr)
      << "the orbit's own object goes with it";
}

TEST_F(CameraScene, FollowRulesAtTheirEdges) {
  // The rules are called outside a frame, so the frame time they read has to be set by hand.
  Clock(0.1f);
  const Vector3 from{0, 0, 0};
  FixedFollowMode fixed;
  EXPECT_EQ(fixed.GetIntermediateValue(from, {3, 4, 0}), Vector3(3, 4, 0));

  // The ease is a share of the gap per call, not per second: 0.25 of 4 is 1 even with a frame time
  // of 0.1. Shares outside 0 to 1 are clamped, so 2 lands on the target instead of passing it and
  // -1 stays put.
  const struct {
    float ease;
    Vector3 expected;
  } lerps[] = {{0.25f, {1, 0, 0}}, {2, {4, 0, 0}}, {-1, {0, 0, 0}}};
  for (const auto& c : lerps) {
    LerpFollowMode lerp(c.ease);
    EXPECT_EQ(lerp.GetIntermediateValue(from, {4, 0, 0}), c.expected) << c.ease;
  }

  ConstantSpeedFollowMode constant(10);
  ExpectNear(constant.GetIntermediateValue(from, {0, 0, 5}), {0, 0, 1}, "1 m in 0.1 s");
  // The gap is as long as the step, 10 * 0.1 = 1. The exact comparison requires the target itself
  // to be returned, not a sum that carries rounding.
  EXPECT_EQ(constant.GetIntermediateValue(from, {0, 0.6f, 0.8f}), Vector3(0, 0.6f, 0.8f))
      << "lands exactly on a point within the step";
  // A gap of zero has no direction, and dividing by its length would give NaN.
  EXPECT_EQ(constant.GetIntermediateValue({2, 2, 2}, {2, 2, 2}), Vector3(2, 2, 2));

  SmoothDampFollowMode damp(0.3f, 100);
  const Vector3 first = damp.GetIntermediateValue(from, {10, 0, 0});
  EXPECT_GT(first.x, 0);
  EXPECT_LT(first.x, 10);
  // The same object is called twice with the same input. A velocity kept from the first call would
  // make the second result differ.
  EXPECT_EQ(damp.GetIntermediateValue(from, {10, 0, 0}), first) << "no velocity carried";
  Vector3 velocity{0, 0, 0};
  EXPECT_EQ(first, Vec3::SmoothDamp(from, {10, 0, 0}, velocity, 0.3f, 100, 0.1f))
      << "one step of the engine's smoothing from rest";
  SmoothDampFollowMode slow(0.3f, 1);
  // The same step with a top speed of 1 instead of 100 must not get further.
  EXPECT_LE(slow.GetIntermediateValue(from, {10, 0, 0}).x, first.x) << "the speed cap";
}

}  // namespace
}  // namespace game
