/*
 * Turns a leg's timing into places: the eased value from MovingObject::LegValue becomes either a
 * swing angle or a pose along a path. FollowPath chains the steps for path movers: ease, mirror on
 * backward legs, blend in level space with PathPose, place through levelLocation and hand the
 * result to the body. The functions keep no state of their own; the flag for the single warning
 * belongs to the caller.
 */
#include "src/level/MotionLaws.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"

namespace game::motion {

float SwingProgress(const MovingObject& timing, float t, int direction) {
  return std::clamp(timing.LegValue(t, direction), 0.0f, 1.0f);
}

// `direction` is a factor here, so it has to be +1 or -1. With amplitude 30 a forward leg gives
// 30, 0, -30 at progress 0, 0.5, 1, and a backward leg the reverse.
float SwingAngle(const MovingObject& timing, float amplitude, float t, int direction) {
  return amplitude * static_cast<float>(direction) * (1 - 2 * SwingProgress(timing, t, direction));
}

bool PathPose(const std::vector<OrientedPoint>& path, float v, OrientedPoint& out) {
  if (path.empty()) return false;
  const size_t n = path.size();
  // Returning here for v >= 1 keeps path[i + 1] below in range.
  if (v >= 1 || n == 1) {
    out = path[n - 1];
    return true;
  }
  // An easing that dips below 0 holds the first pose instead of reading before the path.
  const float s = std::max(v, 0.0f) * static_cast<float>(n - 1);
  // With 4 poses and v = 0.5, s is 1.5: i is 1 and the pose lies halfway between path[1] and
  // path[2].
  const auto i = static_cast<size_t>(std::floor(s));
  out = OrientedPoint::Lerp(path[i], path[i + 1], s - static_cast<float>(i), false);
  return true;
}

void FollowPath(const MovingObject& timing, std::string_view tag,
                const std::vector<OrientedPoint>& path, const OrientedPoint& levelLocation,
                engine::Rigidbody* body, float t, int direction, bool& emptyPathReported) {
  float v = timing.LegValue(t, direction);
  // A backward leg eases from 0 to 1 too, so it is mirrored: 0.25 into it is 0.75 along the path.
  if (direction <= 0) v = 1 - v;
  OrientedPoint local;
  if (!PathPose(path, v, local)) {
    // Content at fault: said once, and the obstacle stays where it stands.
    if (!emptyPathReported) {
      emptyPathReported = true;
      engine::Log::Warning("[" + std::string(tag) + "] " + timing.GetGameObject()->GetName() +
                           ": no path");
    }
    return;
  }
  // Checked after the pose, so an empty path is reported even for an obstacle without a body.
  if (!body) return;
  const OrientedPoint world = levelLocation.TransformOrientedPoint(local);
  body->MovePosition(world.position);
  body->MoveRotation(world.rotation);
}

OrientedPoint LevelLocation(const engine::GameObject& obstacle) {
  const engine::Transform* parent = obstacle.GetTransform()->GetParent();
  if (!parent) return OrientedPoint::zero();
  return OrientedPoint(parent->GetLocalPosition(), parent->GetLocalRotation());
}

}  // namespace game::motion
