/*
 * Computes the size and offsets of the portal picture from the camera's place and aim, as
 * functions that store nothing. Rise and Slide take a scale that stretches their range, and both
 * follow the sine curve of Eased.
 */
#include "src/level/PortalParallax.h"

#include <algorithm>

#include "engine/math/Vec3.h"
#include "engine/tween/Ease.h"
#include "src/level/BonusLevelPortalController.h"

namespace game {
namespace {

using Controller = BonusLevelPortalController;

float Eased(float from, float to, float t) {
  return from + (to - from) * engine::Ease::Evaluate(engine::EaseType::InOutSine, t);
}

}  // namespace

engine::Vector3 PortalParallax::LookAtPoint(const engine::Vector3& cameraPosition,
                                            const engine::Vector3& cameraForward,
                                            const engine::Vector3& planePoint,
                                            const engine::Vector3& planeNormal) {
  const engine::Vector3 ahead = cameraPosition + cameraForward * Controller::LOOK_DISTANCE;
  // A zero normal defines no plane to project onto.
  if (glm::dot(planeNormal, planeNormal) <= 0) return ahead;
  // Drops the point's own part along the normal and takes the plane point's part instead.
  return engine::Vec3::ProjectOnPlane(ahead, planeNormal) +
         engine::Vec3::Project(planePoint, planeNormal);
}

float PortalParallax::Scale(float distance) {
  // The ratio stops at 1. At half of SCALE_DISTANCE, with a least scale of 0.3, the result is 0.3
  // + 0.7 * 0.5 = 0.65.
  const float near = std::min(distance, Controller::SCALE_DISTANCE) / Controller::SCALE_DISTANCE;
  return Controller::MIN_SCALE + (1 - Controller::MIN_SCALE) * near;
}

float PortalParallax::Rise(float distance, float scale) {
  return Eased(-Controller::RISE * scale, 0,
               std::min(distance, Controller::RISE_DISTANCE) / Controller::RISE_DISTANCE);
}

float PortalParallax::Slide(float lookAtX, float scale) {
  const float limit = Controller::SLIDE * scale;
  // A zero limit would make the division below 0 / 0.
  if (limit <= 0) return 0;
  const float x = std::clamp(lookAtX, -limit, limit);
  // Maps -limit..limit onto 0..1: for a limit of 5.5, x = 0 gives 0.5 and a slide of 0, while a
  // look-at of 9 is clamped and gives 5.5.
  return Eased(-limit, limit, (x + limit) / (2 * limit));
}

float PortalParallax::Depth(bool onPositiveSide) {
  return onPositiveSide ? -Controller::DEPTH : Controller::DEPTH;
}

}  // namespace game
