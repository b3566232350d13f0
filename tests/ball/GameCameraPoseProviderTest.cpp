// The chase camera on scripted ball records: destinations and rates at the speeds, slopes and air
// states play produces, on moving platforms and aimed at the goal ball; the easing with its yaw
// unwrapping, both per-frame caps and the separate path for a zero yaw rate; the pose the numbers
// describe; the reset; and the nearest camera path's direction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "src/ball/camera/GameCameraPoseProvider.h"
#include "tests/ball/CameraScene.h"

namespace game {
namespace {

using engine::Quat;
using engine::Vec3;
using engine::Vector3;
using testing::CameraScene;
using testing::ExpectNear;

// Distance, pitch in degrees and vertical offset that a reset gives the camera and that the
// expected values build on. They are written out here, so a change to the provider's own numbers
// shows up as failing tests.
constexpr float D = 5;
constexpr float P = 26;
constexpr float VO = -0.5f;

// A heading that climbs by `degrees` (descends when negative) along +z.
Vector3 Slope(float degrees) { return Quat::Euler(-degrees, 0, 0) * Vec3::FORWARD; }

// The provider under test is separate from the one on the rig, which Chase() returns. Tests write
// the ball record or the provider's numbers and then call single steps of it.
class ChaseCamera : public CameraScene {
 protected:
  GameCameraPoseProvider* chase = nullptr;
  void SetUp() override { chase = Provider<GameCameraPoseProvider>(); }
};

TEST_F(ChaseCamera, DestinationAndRatesOnTheGround) {
  struct Case {
    const char* what;
    Vector3 heading;
    float speed;
    bool onMovingObject;
    float yaw, pitch, distance, yawRate, pitchRate;
  };
  // The yaw rate is the squared speed / 10, up to 5; the pitch rate is the speed + 0.01, up to 2.
  // The three fast rows fit a distance of 4.84 + speed * speed / 100: 16 m/s gives 4.84 + 2.56 =
  // 7.4. At 0 and 1 m/s that would fall below D, and D is expected. A climb is subtracted from the
  // pitch and a descent added, with 60 degrees the most that counts even when heading straight
  // down. On a moving platform the slope is ignored.
  const Case cases[] = {
      {"at rest on flat ground", {0, 0, 1}, 0, false, 0, P, D, 0, 0.01f},
      {"16 m/s", {0, 0, 1}, 16, false, 0, P, 7.4f, 5, 2},
      {"22 m/s", {0, 0, 1}, 22, false, 0, P, 9.68f, 5, 2},
      {"30 m/s", {0, 0, 1}, 30, false, 0, P, 13.84f, 5, 2},
      {"slow: the pitch rate follows the speed", {0, 0, 1}, 1, false, 0, P, D, 0.1f, 1.01f},
      {"20 degrees uphill", Slope(20), 0, false, 0, P - 20, D, 0, 0.01f},
      {"30 degrees downhill", Slope(-30), 0, false, 0, P + 30, D, 0, 0.01f},
      {"straight down", {0, -1, 0}, 0, false, 0, P + 60, D, 0, 0.01f},
      {"uphill on a moving platform", Slope(20), 0, true, 0, P, D, 0, 0.01f},
      {"heading along -x", {-1, 0, 0}, 0, false, 270, P, D, 0, 0.01f},
      {"heading along +x", {1, 0, 0}, 0, false, 90, P, D, 0, 0.01f},
      {"heading along -z", {0, 0, -1}, 0, false, 180, P, D, 0, 0.01f},
      {"no heading: pitch P - 90", {0, 0, 0}, 0, false, 0, P - 90, D, 0, 0.01f},
  };
  for (const Case& c : cases) {
    Roll(c.heading, c.speed, {3, 1, -2});
    // Roll does not touch this flag, so it is written for each case; otherwise the platform row
    // would carry over into the rows after it.
    ball->isOnMovingObject = c.onMovingObject;
    chase->CalculateDestinationAndLerpFactors();
    const GameCameraProps& d = chase->destination;
    ExpectNear(d.targetPosition, {3, 1, -2}, c.what);
    EXPECT_NEAR(d.angleHorizontal, c.yaw, 1e-3f) << c.what;
    EXPECT_NEAR(d.angleVertical, c.pitch, 1e-3f) << c.what;
    EXPECT_NEAR(d.distance, c.distance, 1e-4f) << c.what;
    EXPECT_FLOAT_EQ(d.verticalOffset, VO) << c.what;
    const GameCameraLerpFactors& r = chase->lerpFactors;
    // On the ground the distance and vertical offset rates are the same at each speed.
    EXPECT_FLOAT_EQ(r.distance, 4) << c.what;
    EXPECT_NEAR(r.angleHorizontal, c.yawRate, 1e-5f) << c.what;
    EXPECT_NEAR(r.angleVertical, c.pitchRate, 1e-5f) << c.what;
    EXPECT_FLOAT_EQ(r.verticalOffset, 6) << c.what;
  }
}

// A tenth of the squared speed, capped at 5 from 50 upward.
TEST_F(ChaseCamera, YawRateFollowsTheHorizontalSquaredSpeed) {
  const float cases[][2] = {{0, 0}, {10, 1}, {30, 3}, {50, 5}, {400, 5}};
  for (const auto& c : cases) {
    Roll({0, 0, 1}, 0);
    // Written over what Roll computed. The ball's velocity stays zero, so the test also shows that
    // the rate comes from this field.
    ball->velocityHorizontalSqrMagnitude = c[0];
    chase->CalculateDestinationAndLerpFactors();
    EXPECT_NEAR(chase->lerpFactors.angleHorizontal, c[1], 1e-5f) << c[0];
  }
}

TEST_F(ChaseCamera, InAGoalBallMatchTheCameraAimsAtTheGoalBall) {
  GameConfig::isPVPGame = true;
  engine::GameObject* goal = engine::GameObject::Create("THEBALL");
  // Level with the ball in z and 4 metres toward -x, which is yaw 270. The ball itself heads along
  // +z, so yaw 0 would mean the goal ball was ignored.
  goal->GetTransform()->SetPosition({-4, 0, 2});
  GoalBall::Set(goal->GetTransform());
  Roll({0, 0, 1}, 0, {0, 0, 2});
  chase->CalculateDestinationAndLerpFactors();
  EXPECT_NEAR(chase->destination.angleHorizontal, 270, 1e-3f) << "toward the goal ball, not ahead";
  EXPECT_FLOAT_EQ(chase->lerpFactors.angleHorizontal, 1) << "at least 1 even at rest";
  EXPECT_FLOAT_EQ(chase->destination.distance, 7) << "the match's camera distance";
  EXPECT_FLOAT_EQ(chase->destination.angleVertical, 30) << "the match's camera pitch";
  ball->velocityHorizontalSqrMagnitude = 400;
  chase->CalculateDestinationAndLerpFactors();
  // 400 / 10 is 40, so the cap of 5 also holds in a match.
  EXPECT_FLOAT_EQ(chase->lerpFactors.angleHorizontal, 5);

  // The lock points the camera along +z whatever it would aim at.
  GameConfig::CAMERA_LOCK = true;
  chase->CalculateDestinationAndLerpFactors();
  EXPECT_NEAR(chase->destination.angleHorizontal, 0, 1e-4f);

  // Once the goal ball is gone the hook is empty and the camera looks ahead again.
  GameConfig::CAMERA_LOCK = false;
  engine::Destroy(goal);
  // The hook is read only after a frame has run on the destroyed object.
  Frames();
  EXPECT_EQ(GoalBall::Get(), nullptr);
  Roll({1, 0, 0}, 0);
  chase->CalculateDestinationAndLerpFactors();
  EXPECT_NEAR(chase->destination.angleHorizontal, 90, 1e-3f);
  // isPVPGame is still true here. The aim and the minimum yaw rate of 1 therefore depend on a goal
  // ball being present, not on the match setting alone.
  EXPECT_FLOAT_EQ(chase->lerpFactors.angleHorizontal, 0);
}

TEST_F(ChaseCamera, AirViewStartsOnARisingBallAndEndsOnTheGround) {
  Roll({0, 0, 1}, 10);
  using Air = VantuTarget::StatesAir;
  struct Step {
    const char* what;
    Air state;
    float vy;
    bool jumping;
    bool inAirView, ascending;
  };
  // The rows form one sequence, each starting from the flags the row before left behind, so their
  // order matters. Exactly 1 m/s is not enough to open the view. Once the ball has fallen, rising
  // again does not bring back the ascending flag; only the ground closes the view.
  const Step steps[] = {
      {"leaving the ground at 1 m/s", Air::AIR_ASCENDING, 1, false, false, false},
      {"a jump does not open the view", Air::AIR_ASCENDING, 5, true, false, false},
      {"thrown up faster than 1 m/s", Air::AIR_ASCENDING, 5, false, true, true},
      {"falling", Air::AIR_DESCENDING, -4, false, true, false},
      {"rising again keeps the falling view", Air::AIR_ASCENDING, 5, false, true, false},
      {"landing", Air::GROUND, 0, false, false, false},
      {"descending without the view changes nothing", Air::AIR_DESCENDING, -4, false, false, false},
  };
  for (const Step& s : steps) {
    ball->stateAir = s.state;
    ball->velocity.y = s.vy;
    ball->isJumping = s.jumping;
    // GetPose is the call that moves the air view on, so each row needs exactly one.
    chase->GetPose();
    EXPECT_EQ(chase->inAirView, s.inAirView) << s.what;
    EXPECT_EQ(chase->inAirViewAscending, s.ascending) << s.what;
  }
}

TEST_F(ChaseCamera, AirViewDestinationAndRates) {
  Roll(Slope(20), 10);
  ball->velocity.y = 5;
  // The flags are set by hand and only the destination step runs, so the ball's air state has no
  // chance to change them.
  chase->inAirView = chase->inAirViewAscending = true;
  chase->CalculateDestinationAndLerpFactors();
  // 7.5 + 0.8 = 8.3 metres. In the air the distance grows in a straight line with speed, not with
  // its square as on the ground.
  EXPECT_FLOAT_EQ(chase->destination.distance, 1.5f * D + 0.08f * 10);
  EXPECT_FLOAT_EQ(chase->destination.angleVertical, P) << "climbing: level pitch";
  EXPECT_FLOAT_EQ(chase->lerpFactors.verticalOffset, 0.5f);
  EXPECT_FLOAT_EQ(chase->lerpFactors.distance, 3);

  chase->inAirViewAscending = false;
  ball->velocity.y = -4;
  chase->CalculateDestinationAndLerpFactors();
  // Of the 20 degrees climb only 10 are subtracted, giving 16, where on the ground the pitch would
  // be 6.
  EXPECT_NEAR(chase->destination.angleVertical, P - 10, 1e-3f) << "falling: half the slope";
  EXPECT_FLOAT_EQ(chase->destination.verticalOffset, VO);
  // The two falling values fit the vertical speed / 20: 4 gives 0.2, and 40, counted as 10, gives
  // 0.5.
  EXPECT_FLOAT_EQ(chase->lerpFactors.verticalOffset, 0.2f);
  EXPECT_FLOAT_EQ(chase->lerpFactors.distance, 1.2f);

  ball->velocity.y = -40;  // the vertical speed counts up to 10
  chase->CalculateDestinationAndLerpFactors();
  EXPECT_FLOAT_EQ(chase->lerpFactors.verticalOffset, 0.5f);
  // A fast ball in the air: the far view has no upper bound short of the maximum.
  Roll({0, 0, 1}, 30);
  // Roll has put the ball's state back to GROUND, but the destination goes by this flag. The
  // result is 7.5 + 2.4 = 9.9 metres, against 13.84 at the same speed on the ground.
  chase->inAirView = true;
  chase->CalculateDestinationAndLerpFactors();
  EXPECT_FLOAT_EQ(chase->destination.distance, 1.5f * D + 0.08f * 30);
}

// One easing step from the given current and destination numbers.
struct Easing {
  float current;
  float destination;
  float rate;
  float dt;
};

TEST_F(ChaseCamera, YawEasesWithinFiveDegreesAFrameOrOnTheZeroRatePath) {
  struct Case {
    const char* what;
    Easing yaw;
    float expected;
  };
  // With a positive rate the step is gap * rate * dt, so 10 * 2 * 0.1 = 2, and a step of 5 * 90 is
  // cut to 5 degrees. With a rate of zero or less the step is gap * dt below 30 degrees (20 * 0.1
  // = 2) and 30 * dt from there on (3 for a gap of 100). That path does nothing when dt reaches a
  // second.
  const Case cases[] = {
      {"a share of the gap", {0, 10, 2, 0.1f}, 2},
      {"a large turn at a high rate: 5 degrees", {0, 90, 5, 1}, 5},
      {"the same to the left", {90, 0, 5, 1}, 85},
      {"zero rate, within 30 degrees: dt x gap", {0, 20, 0, 0.1f}, 2},
      {"zero rate, 30 degrees or more: 30 per second", {0, 100, 0, 0.1f}, 3},
      {"zero rate, backwards", {100, 0, 0, 0.1f}, 97},
      {"zero rate, already there", {40, 40, 0, 0.1f}, 40},
      {"a negative rate takes the zero-rate path", {0, 20, -1, 0.1f}, 2},
      {"zero rate, a frame of a second or more does not jump", {0, 20, 0, 1}, 0},
  };
  for (const Case& c : cases) {
    Clock(c.yaw.dt);
    chase->current.angleHorizontal = c.yaw.current;
    chase->destination.angleHorizontal = c.yaw.destination;
    chase->lerpFactors.angleHorizontal = c.yaw.rate;
    // Called on its own, because working out the destination from the ball would overwrite the
    // destination and rate set above.
    chase->CalculateCurrent();
    EXPECT_NEAR(chase->current.angleHorizontal, c.expected, 1e-4f) << c.what;
  }
}

TEST_F(ChaseCamera, YawUnwrapsTheShortWayRound) {
  Clock(DT);
  // The plain difference is -340 degrees. Taking 360 off the current yaw first makes it a turn of
  // +20 from -10, and the first step is 20 * 3 / 60 = 1 degree, to about -9.
  chase->current.angleHorizontal = 350;
  chase->destination.angleHorizontal = 10;
  chase->lerpFactors.angleHorizontal = 3;
  float previous = 350;
  for (int i = 0; i < 300; ++i) {
    chase->CalculateCurrent();
    const float yaw = chase->current.angleHorizontal;
    if (i == 0) {
      EXPECT_LT(yaw, 0) << "unwrapped to -10 before easing";
    }
    // Frame 0 is exempt from the rising check because unwrapping takes the yaw from 350 to below
    // zero. After that it may only climb, and the bound of 11 rules out overshooting the 10.
    EXPECT_TRUE(yaw < 11 && (i == 0 || yaw >= previous)) << "frame " << i << ": " << yaw;
    previous = yaw;
  }
  EXPECT_NEAR(chase->current.angleHorizontal, 10, 1e-2f);

  chase->current.angleHorizontal = -170;
  chase->destination.angleHorizontal = 180;
  chase->CalculateCurrent();
  // After the unwrap the yaw eases down from 190 to about 189.5. It is stored as it comes out, not
  // folded back into a fixed range.
  EXPECT_GT(chase->current.angleHorizontal, 180) << "-170 is 190: 10 degrees from 180";
}

TEST_F(ChaseCamera, DistanceClosesAtMostAFifthOfTheGapAFrame) {
  struct Case {
    Easing distance;
    float expected;
  };
  // The share of the gap is rate * dt held between 0 and 0.2. 4 * 1 becomes 0.2, so 10 moves to 9;
  // 4 * 0.01 stays 0.04, so it moves to 9.8. A negative rate gives a share of 0 and leaves the
  // distance alone instead of pushing it away.
  const Case cases[] = {
      {{10, 5, 4, 1}, 9}, {{10, 5, 4, 0.01f}, 9.8f}, {{5, 15, 6, 10}, 7}, {{10, 5, -4, 1}, 10}};
  for (const Case& c : cases) {
    Clock(c.distance.dt);
    chase->current.distance = c.distance.current;
    chase->destination.distance = c.distance.destination;
    chase->lerpFactors.distance = c.distance.rate;
    chase->CalculateCurrent();
    EXPECT_NEAR(chase->current.distance, c.expected, 1e-4f)
        << c.distance.rate << " " << c.distance.dt;
  }
}

TEST_F(ChaseCamera, PitchIsHeldBetweenLevelAndStraightDown) {
  // With a zero heading Roll leaves the velocity at zero but still records a speed of 5, which
  // lifts the pitch rate. At the resting rate of 0.01 ten seconds would close only about a tenth
  // of the way from 26 to -64, and the pitch would not get down to 0.
  Roll({0, 0, 0}, 5);  // no heading: the destination pitch is P - 90
  Clock(DT);
  for (int i = 0; i < 600; ++i) chase->UpdateCurrentValues();
  EXPECT_FLOAT_EQ(chase->current.angleVertical, 0) << "settles at the clamp";
  chase->current.angleVertical = 80;
  chase->destination.angleVertical = 120;
  chase->lerpFactors.angleVertical = 1;
  // With rate 1 and a whole second the step covers the full gap to 120, and the clamp brings it
  // back to 89.
  Clock(1);
  chase->CalculateCurrent();
  EXPECT_FLOAT_EQ(chase->current.angleVertical, 89);
}

TEST_F(ChaseCamera, TargetAndOffsetFollowTheDestination) {
  Clock(0.1f);
  chase->current.targetPosition = {0, 0, 0};
  chase->destination.targetPosition = {4, 5, 6};
  chase->current.verticalOffset = 0;
  chase->destination.verticalOffset = 1;
  chase->lerpFactors.verticalOffset = 6;
  chase->CalculateCurrent();
  // A lagging target would let the ball drift out of the centre of the view at speed, so it is
  // copied whole whatever the rates are.
  ExpectNear(chase->current.targetPosition, {4, 5, 6}, "the target is not eased");
  // 6 * 0.1 closes 0.6 of the gap of 1.
  EXPECT_NEAR(chase->current.verticalOffset, 0.6f, 1e-5f);
}

TEST(ChasePose, SitsBehindAndAboveTheTargetWithYawAppliedLast) {
  struct Case {
    GameCameraProps props;
    Vector3 position;
    Vector3 forward;
  };
  const float c = std::cos(26 * engine::Mathf::DEG2RAD);
  const float s = std::sin(26 * engine::Mathf::DEG2RAD);
  // The props are target, distance, yaw, pitch and vertical offset. The camera goes 1 metre along
  // its own up axis and the distance along its own back. At pitch 26 up is (0, c, s) and back is
  // (0, s, -c), so the sum is (0, c + 5s, s - 5c). Yaw 90 then turns +z into +x. The vertical
  // offset is added in world space: the third row's height is 1 - 0.5.
  const Case cases[] = {
      {{{0, 0, 0}, 5, 0, 0, 0}, {0, 1, -5}, {0, 0, 1}},
      {{{1, 2, 3}, 5, 90, 0, 0}, {-4, 3, 3}, {1, 0, 0}},
      {{{0, 0, 0}, 4, 180, 0, -0.5f}, {0, 0.5f, 4}, {0, 0, -1}},
      // Pitched down: the camera's own up and back both lift it.
      {{{0, 0, 0}, 5, 0, 26, 0}, {0, c + 5 * s, s - 5 * c}, {0, -s, c}},
      {{{0, 0, 0}, 5, 90, 26, 0}, {s - 5 * c, c + 5 * s, 0}, {c, -s, 0}},
  };
  for (const Case& k : cases) {
    const OrientedPoint pose = GameCameraPoseProvider::PoseOf(k.props);
    const std::string what =
        std::to_string(k.props.angleHorizontal) + " " + std::to_string(k.props.angleVertical);
    ExpectNear(pose.position, k.position, what);
    ExpectNear(pose.forward(), k.forward, what);
    // The up vector's height equals the cosine of the pitch only when there is no roll; any roll
    // would lower it.
    EXPECT_NEAR(pose.up().y, std::cos(k.props.angleVertical * engine::Mathf::DEG2RAD), 1e-5f)
        << what << ": no roll";
    // The view passes through the point 1 m above the target in the camera's frame.
    const engine::Quaternion r = Quat::Euler(k.props.angleVertical, k.props.angleHorizontal, 0);
    // Going forward by the distance undoes the step back, which leaves the target, the raised
    // metre and the offset.
    ExpectNear(
        pose.position + pose.forward() * k.props.distance,
        k.props.targetPosition + r * Vector3(0, 1, 0) + Vector3(0, k.props.verticalOffset, 0),
        what);
  }
}

TEST(ChasePose, HorizontalAngleOfADirection) {
  struct Case {
    Vector3 direction;
    float yaw;
  };
  // Only x and z count, so (-1, 5, 1) gives 315 despite its climb. Vertical, zero and extremely
  // short horizontal parts give 0: (1e-16, 0, 1e-16) would be 45 by its direction but is too short
  // to use.
  const Case cases[] = {{{0, 0, 1}, 0},     {{1, 0, 0}, 90},          {{0, 0, -1}, 180},
                        {{-1, 0, 0}, 270},  {{-1, 5, 1}, 315},        {{0, 1, 0}, 0},
                        {{0, 0, 0}, 0},     {{1e-16f, 0, 1e-16f}, 0}, {{-1e-20f, 3, 0}, 0},
                        {{-1e-9f, 0, 1}, 0}};
  for (const Case& c : cases) {
    const float yaw = GameCameraPoseProvider::HorizontalAngle(c.direction);
    EXPECT_NEAR(yaw, c.yaw, 1e-3f) << c.direction.x << " " << c.direction.y << " " << c.direction.z;
    // The last case guards the upper end. Its angle is a tiny negative number, and adding 360 to
    // it in float rounds to exactly 360, which must come out as 0.
    EXPECT_TRUE(yaw >= 0 && yaw < 360);
  }
}

TEST_F(ChaseCamera, ResetPutsTheCameraBehindTheBallAndKeepsTheRates) {
  Roll({0, 0, 1}, 10, {4, 0, 4});
  chase->lerpFactors = {1, 2, 3, 4};
  chase->current.angleHorizontal = 123;
  chase->inAirView = chase->inAirViewAscending = true;
  chase->Reset();
  // Both sets of numbers are reset. If only the current one were, the next step would start easing
  // toward the old destination.
  for (const GameCameraProps* p : {&chase->current, &chase->destination}) {
    ExpectNear(p->targetPosition, {4, 0, 4}, "target");
    EXPECT_EQ(p->angleHorizontal, 0);
    EXPECT_EQ(p->angleVertical, P);
    EXPECT_EQ(p->distance, D);
    EXPECT_EQ(p->verticalOffset, VO);
  }
  EXPECT_FALSE(chase->inAirView);
  EXPECT_FALSE(chase->inAirViewAscending);
  // Reset leaves the rates as they were, and the Init call after this shows the difference between
  // the two.
  EXPECT_EQ(chase->lerpFactors, (GameCameraLerpFactors{1, 2, 3, 4}));
  chase->Init();
  EXPECT_EQ(chase->lerpFactors, GameCameraLerpFactors{}) << "Init clears the rates too";
  EXPECT_EQ(chase->current.distance, D);
}

TEST_F(ChaseCamera, HandOverCopiesTheCameraStateButNotTheBallOrThePaths) {
  GameCameraPoseProvider* source = Provider<GameCameraPoseProvider>();
  source->current = {{1, 2, 3}, 9, 45, 12, 0.3f};
  source->destination = {{4, 5, 6}, 8, 50, 13, 0.4f};
  source->lerpFactors = {1, 2, 3, 4};
  source->inAirView = true;
  source->inAirViewAscending = true;
  // Provider gives both cameras the same ball, so without a second one a copied ball would go
  // unnoticed. The two empty paths below serve the same purpose.
  VantuTarget* other = engine::GameObject::Create("Other")->AddComponent<VantuTarget>();
  source->vantuTarget = other;
  source->cameraPaths.resize(2);
  chase->SyncWithGamePoseProvider(*source);
  EXPECT_EQ(chase->current, source->current);
  EXPECT_EQ(chase->destination, source->destination);
  EXPECT_EQ(chase->lerpFactors, source->lerpFactors);
  EXPECT_TRUE(chase->inAirView && chase->inAirViewAscending);
  EXPECT_EQ(chase->vantuTarget.Get(), ball);
  EXPECT_FALSE(chase->HaveCameraPaths());
}

TEST_F(ChaseCamera, WithoutABallTheCameraHoldsItsNumbers) {
  chase->current = {{1, 0, 0}, 6, 30, 20, 0};
  chase->vantuTarget = nullptr;
  const GameCameraProps before = chase->current;
  // GetPose still returns a usable pose, built from the current numbers, when there is no ball to
  // read.
  const OrientedPoint pose = chase->GetPose();
  EXPECT_EQ(chase->current, before);
  ExpectNear(pose.position, GameCameraPoseProvider::PoseOf(before).position, "held");
}

// A straight path of `count` points from z = 0 upward, 1 metre apart, which is the spacing stored
// in pointsStep.
PointsPath AlongZ(float x, int count) {
  PointsPath path;
  for (int i = 0; i < count; ++i) path.points.emplace_back(x, 0, static_cast<float>(i));
  path.pointsStep = 1;
  return path;
}

TEST_F(ChaseCamera, DirectionComesFromTheNearestCameraPath) {
  // Starts as a value no path here produces, so the zero written on failure can be told from an
  // untouched argument.
  Vector3 direction{9, 9, 9};
  EXPECT_FALSE(chase->HaveCameraPaths());
  EXPECT_FALSE(chase->GetDirection({0, 0, 50}, direction));
  EXPECT_EQ(direction, Vec3::ZERO);

  PointsPath bent = AlongZ(3, 100);
  // x becomes 3 + z / 2, so at z = 50 the path passes through x = 28, the point queried below. Its
  // direction is (0.5, 0, 1) normalized.
  for (Vector3& p : bent.points) p.x += p.z * 0.5f;  // heads off toward +x
  chase->cameraPaths = {AlongZ(-2, 100), bent};
  EXPECT_TRUE(chase->HaveCameraPaths());
  ASSERT_TRUE(chase->GetDirection({-1, 0, 50}, direction));
  ExpectNear(direction, {0, 0, 1}, "the straight path is nearer");
  ASSERT_TRUE(chase->GetDirection({28, 0, 50}, direction));
  ExpectNear(direction, Vec3::Normalize(Vector3(0.5f, 0, 1)), "the bent path is nearer");

  // Two paths equally near, running opposite ways: the first one counts.
  PointsPath reversed = AlongZ(2, 100);
  // From x = 0 both paths are 2 metres away. Reversing the points turns the direction to -z, so
  // the sign of the result tells which path was chosen.
  std::reverse(reversed.points.begin(), reversed.points.end());
  chase->cameraPaths = {AlongZ(-2, 100), reversed};
  ASSERT_TRUE(chase->GetDirection({0, 0, 50}, direction));
  ExpectNear(direction, {0, 0, 1}, "ties go to the first path");
  chase->cameraPaths = {reversed, AlongZ(-2, 100)};
  ASSERT_TRUE(chase->GetDirection({0, 0, 50}, direction));
  ExpectNear(direction, {0, 0, -1}, "ties go to the first path");

  // The nearest path is about 498 metres away. The direction left over from the query before must
  // be cleared to zero as well.
  EXPECT_FALSE(chase->GetDirection({500, 0, 50}, direction)) << "no path within its radius";
  EXPECT_EQ(direction, Vec3::ZERO);
}

}  // namespace
}  // namespace game
