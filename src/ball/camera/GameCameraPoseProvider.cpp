/*
 * Computes the chase camera's pose from the ball. Each GetPose first updates the air-view flags,
 * then derives a destination and closing rates from the ball's position, heading and speed, then
 * eases the current numbers toward it and turns them into a position and rotation. That order is
 * needed, as each step reads what the one before wrote. Without a ball the numbers hold, though a
 * reset or a hand-over from another provider can still set them.
 */
#include "src/ball/camera/GameCameraPoseProvider.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/camera/GoalBall.h"
#include "src/foundation/GameConfig.h"

namespace game {

using engine::Mathf;
using engine::Quat;
using engine::Vec3;
using engine::Vector3;

namespace {

// Moves value toward target by the share rate x dt of the gap, the share held to [0, maxShare].
float Ease(float value, float target, float rate, float dt, float maxShare = 1.0f) {
  // At a rate of 4 and a 0.02 s frame, 8% of the gap is closed; the cap stops a long frame from
  // overshooting.
  return value + (target - value) * Mathf::Clamp(dt * rate, 0.0f, maxShare);
}

}  // namespace

float GameCameraPoseProvider::HorizontalAngle(const Vector3& direction) {
  const float angle = Vec3::Angle(Vector3(direction.x, 0, direction.z), Vec3::FORWARD);
  // The measured angle has no sign, so a direction left of +z is taken the other way round: (-1,
  // 0, 0) measures 90 and becomes 270.
  if (direction.x >= 0 || angle == 0) return angle;
  // A hair left of +z would round to a full turn.
  const float yaw = 360 - angle;
  return yaw < 360 ? yaw : 0;
}

OrientedPoint GameCameraPoseProvider::PoseOf(const GameCameraProps& props) {
  // With both angles 0, a distance of 10 and a vertical offset of 2, the camera is 3 above and 10
  // behind the target. The 1 in the rotated vector tilts with the pitch, the offset does not.
  const engine::Quaternion r = Quat::Euler(props.angleVertical, props.angleHorizontal, 0);
  const Vector3 position = props.targetPosition + r * Vector3(0, 1, -props.distance) +
                           Vector3(0, props.verticalOffset, 0);
  return OrientedPoint(position, Quat::LookRotation(r * Vec3::FORWARD, Vec3::UP));
}

// The ball and the camera paths are not handed over; the receiver keeps its own.
void GameCameraPoseProvider::SyncWithGamePoseProvider(const GameCameraPoseProvider& source) {
  current = source.current;
  destination = source.destination;
  lerpFactors = source.lerpFactors;
  inAirView = source.inAirView;
  inAirViewAscending = source.inAirViewAscending;
}

OrientedPoint GameCameraPoseProvider::GetPose() {
  // Without a ball there is nothing to follow: the camera holds its numbers.
  if (vantuTarget) {
    UpdateAirView();
    CalculateDestinationAndLerpFactors();
    CalculateCurrent();
  }
  return PoseOf(current);
}

void GameCameraPoseProvider::UpdateCurrentValues() {
  if (!vantuTarget) return;
  CalculateDestinationAndLerpFactors();
  CalculateCurrent();
}

// Current and destination get equal values, so the reset itself leaves no gap to ease. The closing
// rates stay as they are; Init clears them.
void GameCameraPoseProvider::Reset() {
  const Vector3 target = vantuTarget ? vantuTarget->position : Vec3::ZERO;
  current.targetPosition = destination.targetPosition = target;
  current.angleHorizontal = destination.angleHorizontal = 0;
  current.angleVertical = destination.angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL();
  current.distance = destination.distance = GameConfig::CAMERA_DISTANCE();
  current.verticalOffset = destination.verticalOffset = GameConfig::CAMERA_VERTICAL_OFFSET;
  inAirView = false;
  inAirViewAscending = false;
}

void GameCameraPoseProvider::Init() {
  current = {};
  destination = {};
  lerpFactors = {};
  Reset();
}

void GameCameraPoseProvider::SetCurrentProps(const GameCameraProps& props) { current = props; }

// Paths without a closest point are skipped, and of two equally near the earlier wins.
bool GameCameraPoseProvider::GetDirection(const Vector3& position, Vector3& direction) const {
  const PointsPath* nearest = nullptr;
  int nearestIndex = -1;
  float nearestSqr = std::numeric_limits<float>::max();
  for (const PointsPath& path : cameraPaths) {
    const int index = path.GetClosestPointIndex(position);
    if (index < 0) continue;
    const float sqr = path.GetSqrDistance(index, position);
    if (sqr < nearestSqr) {
      nearest = &path;
      nearestIndex = index;
      nearestSqr = sqr;
    }
  }
  if (!nearest) {
    direction = Vec3::ZERO;
    return false;
  }
  direction = nearest->GetDirection(nearestIndex, position, 0);
  return true;
}

void GameCameraPoseProvider::UpdateAirView() {
  const VantuTarget& ball = *vantuTarget;
  switch (ball.stateAir) {
    case VantuTarget::StatesAir::GROUND:
      if (inAirView) EndAirView();
      break;
    case VantuTarget::StatesAir::AIR_DESCENDING:
      if (inAirView && inAirViewAscending) inAirViewAscending = false;
      break;
    // Rising faster than 1 m/s starts the air view, but a jump or a fall off an edge does not.
    // Once begun, it lasts through the descent until the ball is on the ground.
    case VantuTarget::StatesAir::AIR_ASCENDING:
      if (!inAirView && ball.velocity.y > 1 && !ball.isJumping) SwitchToAirView();
      break;
  }
}

void GameCameraPoseProvider::SwitchToAirView() {
  inAirView = true;
  inAirViewAscending = true;
}

void GameCameraPoseProvider::EndAirView() { inAirView = false; }

void GameCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  const VantuTarget* ball = vantuTarget.Get();
  if (!ball) return;
  const float D = GameConfig::CAMERA_DISTANCE();
  const float P = GameConfig::CAMERA_ANGLE_VERTICAL();
  const float VO = GameConfig::CAMERA_VERTICAL_OFFSET;
  const float MAX = GameConfig::CAMERA_DISTANCE_MAX;
  const Vector3& p = ball->position;
  const Vector3& h = ball->heading;
  const float s = ball->velocityMagnitude;

  // Positive while the heading climbs.
  const float elevation = Mathf::Clamp(90 - Vec3::Angle(Vec3::UP, h), -60.0f, 90.0f);
  // Later choices win: the goal ball over the heading, and the lock, which looks along +z, over
  // both.
  engine::Vector2 aim(h.x, h.z);
  Vector3 goalBall;
  const bool pvp = GoalBall::TryGetPosition(goalBall);
  if (pvp) aim = engine::Vector2(goalBall.x - p.x, goalBall.z - p.z);
  if (GameConfig::CAMERA_LOCK) aim = engine::Vector2(0, 1);

  destination.targetPosition = p;
  destination.angleHorizontal = HorizontalAngle(Vector3(aim.x, 0, aim.y));
  // A moving platform tilts under the ball; the view stays level with the course.
  destination.angleVertical = ball->isOnMovingObject ? P : P - elevation;
  // Up to a speed of 4 the distance stays at D, since 25 * 0.08 * 0.08 only cancels the 0.16; at
  // 10 it is D + 0.84, if the maximum allows.
  const float pull = 0.02f * s;
  destination.distance = Mathf::Clamp(D + 25 * pull * pull - 0.16f, D, MAX);
  destination.verticalOffset = VO;

  float yawRate =
      Mathf::Clamp(ball->velocityHorizontalSqrMagnitude * cameraTurnSensitivity, 0.0f, 5.0f);
  // The floor of 1 turns the view to the goal ball even when the followed ball stands still.
  if (pvp) yawRate = Mathf::Clamp(yawRate, 1.0f, 10.0f);
  SetLerpFactors(4, yawRate, Mathf::Clamp(s + 0.01f, 0.0f, 2.0f), 6);

  if (!inAirView) return;
  destination.distance = Mathf::Clamp(1.5f * D + 0.08f * s, D, MAX);
  // A climb at 5 m/s gives a vertical offset rate of 0.5 and a distance rate of 3; a fall at 5
  // gives half of each. Near the top both approach 0, so distance and offset nearly hold.
  const float climb = std::abs(Mathf::Clamp(ball->velocity.y, -10.0f, 10.0f));
  if (inAirViewAscending) {
    destination.angleVertical = P;
    lerpFactors.verticalOffset = climb / 10;
  } else {
    destination.angleVertical = P - 0.5f * elevation;
    destination.verticalOffset = VO;
    lerpFactors.verticalOffset = climb / 20;
  }
  lerpFactors.distance = 6 * lerpFactors.verticalOffset;
}

void GameCameraPoseProvider::CalculateCurrent() {
  const float dt = engine::Time::DeltaTime();
  // Unwrap first, so the yaw eases the short way round (350 to 10 goes through 0).
  if (std::abs(current.angleHorizontal - destination.angleHorizontal) > 180) {
    current.angleHorizontal += destination.angleHorizontal > current.angleHorizontal ? 360 : -360;
  }
  current.targetPosition = destination.targetPosition;

  const float yawNow = current.angleHorizontal;
  const float yawTo = destination.angleHorizontal;
  if (lerpFactors.angleHorizontal > 0) {
    float yaw = Ease(yawNow, yawTo, lerpFactors.angleHorizontal, dt);
    // A sharp turn at speed swings the view at most 5 degrees a frame.
    if (std::abs(yaw - yawNow) > 5) yaw = yaw > yawNow ? yawNow + 5 : yawNow - 5;
    current.angleHorizontal = yaw;
  } else {
    // A slow ball: close small gaps in proportion, large ones at 30 degrees per second.
    const float gap = std::abs(yawNow - yawTo);
    const float step = gap < 30 ? dt * (yawTo - yawNow) : (yawTo > yawNow ? 30 : -30) * dt;
    if (gap > std::abs(step)) current.angleHorizontal = yawNow + step;
  }

  // The upper limit keeps the pitch off the vertical, where the view direction would line up with
  // the up vector in PoseOf.
  current.angleVertical = Mathf::Clamp(
      Ease(current.angleVertical, destination.angleVertical, lerpFactors.angleVertical, dt), 0.0f,
      89.0f);
  // At most a fifth of the gap a frame, however long the frame.
  current.distance = Ease(current.distance, destination.distance, lerpFactors.distance, dt, 0.2f);
  current.verticalOffset =
      Ease(current.verticalOffset, destination.verticalOffset, lerpFactors.verticalOffset, dt);
}

// Takes effect only between the two calculations: the first overwrites the destination's target,
// the second copies it to current. With k at 0.25, a target at 0 closes on 8 as 2, then 3.5.
void GameCameraPoseProvider::EaseTargetToward(const Vector3& point, float k) {
  destination.targetPosition =
      current.targetPosition + (point - current.targetPosition) * Mathf::Clamp01(k);
}

void GameCameraPoseProvider::SetLerpFactors(float distance, float angleHorizontal,
                                            float angleVertical, float verticalOffset) {
  lerpFactors = {distance, angleHorizontal, angleVertical, verticalOffset};
}

}  // namespace game
