/*
 * Keeps the camera on a sphere around the ball. SetTarget derives the two angles from the ball's
 * heading, Update changes them with the mouse, and GetPose turns them back into a position and a
 * look direction.
 */
#include "src/ball/camera/VantuMouseOrbitPoseProvider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "src/ball/body/VantuTarget.h"

namespace game {

using engine::Mathf;
using engine::Vec3;
using engine::Vector3;

Vector3 VantuMouseOrbitPoseProvider::SphericalToCartesian(float radius, float elevation,
                                                          float polar) {
  const float level = radius * std::cos(elevation);
  return {level * std::cos(polar), -radius * std::sin(elevation), -level * std::sin(polar)};
}

void VantuMouseOrbitPoseProvider::Start() {
  // Must come first: it clears allowDispatch, which SetTarget turns on again when there is a ball.
  MousePoseProvider::Start();
  SetTarget(vantuTarget.Get());
}

void VantuMouseOrbitPoseProvider::OnEnable() {
  if (vantuTarget) SetTarget(vantuTarget.Get());
}

void VantuMouseOrbitPoseProvider::Update() {
  if (!allowDispatch) return;
  const Vector3 axes = GetValueFromAxis();
  yAngle += adjustmentFactor * axes.x * lookSensitivityY;
  // Mouse up lowers xAngle, which raises the camera. The limit stays short of a quarter turn,
  // where the view would be parallel to the up vector that LookRotation needs.
  xAngle = Mathf::Clamp(xAngle - axes.y * lookSensitivityX * adjustmentFactor, -ELEVATION_LIMIT,
                        ELEVATION_LIMIT);
}

OrientedPoint VantuMouseOrbitPoseProvider::GetPose() {
  // No ball to circle: the camera stays where it was last put.
  if (!vantuTarget) return orientedPoint;
  return PoseFromPositionAndForward();
}

// Inverse of SphericalToCartesian, hence the negated angles. Heading (0, 0, 1) at distance 5 gives
// offset (0, 0, -5), polar -pi/2 and yAngle pi/2, which maps back to (0, 0, -5). Null re-aims at
// the stored ball and leaves allowDispatch alone.
void VantuMouseOrbitPoseProvider::SetTarget(VantuTarget* target) {
  if (target) vantuTarget = target;
  const VantuTarget* ball = vantuTarget.Get();
  if (!ball) return;
  const Vector3 heading = Vec3::Normalize(ball->heading);
  Vector3 offset = -heading * distance;
  const float length = Vec3::Magnitude(offset);
  if (offset.x == 0) offset.x = Mathf::EPSILON;
  float polar = std::atan(offset.z / offset.x);
  // atan covers only the half circle with positive x; the other half needs pi added.
  if (offset.x < 0) polar += Mathf::PI;
  // A ball without a heading (at rest, just reset) puts the camera level with it rather than at
  // an elevation of not-a-number.
  const float elevation = length > 0 ? std::asin(offset.y / length) : 0;
  yAngle = -polar;
  xAngle = -elevation;
  orientedPoint.position = ball->position + offset;
  if (heading != Vec3::ZERO) orientedPoint.SetForward(heading);
  if (target) allowDispatch = true;
}

Vector3 VantuMouseOrbitPoseProvider::GetPosition() {
  orientedPoint.position = vantuTarget->position + SphericalToCartesian(distance, xAngle, yAngle);
  return orientedPoint.position;
}

// Relies on GetPosition having stored this frame's position; otherwise the camera would look along
// the old line.
Vector3 VantuMouseOrbitPoseProvider::GetForward() {
  orientedPoint.rotation =
      engine::Quat::LookRotation(vantuTarget->position - orientedPoint.position, Vec3::UP);
  return orientedPoint.forward();
}

}  // namespace game
