/*
 * Turns leg progress into a bounded swing fraction or a blended path pose, and reads the parent
 * placement that carries such poses out of level space.
 */
#include "src/level/SkinableMotion.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace game::skinable_motion {

float SwingProgress(const MovingObject& timing, float t, int d) {
  return std::clamp(timing.LegValue(t, d), 0.0f, 1.0f);
}

bool PathPose(const std::vector<OrientedPoint>& path, float v, OrientedPoint& out) {
  if (path.empty()) return false;
  const size_t n = path.size();
  if (v >= 1 || n == 1) {
    out = path[n - 1];
    return true;
  }
  // An easing that dips below 0 holds the first pose instead of reading before the path.
  const float s = std::max(v, 0.0f) * static_cast<float>(n - 1);
  // With 5 poses and v = 0.6, s is 2.4, so the pose lies 0.4 of the way from path[2] to path[3].
  // Here v is below 1, which keeps i + 1 inside the path.
  const auto i = static_cast<size_t>(std::floor(s));
  out = OrientedPoint::Lerp(path[i], path[i + 1], s - static_cast<float>(i), false);
  return true;
}

OrientedPoint LevelLocation(const engine::GameObject& obstacle) {
  const engine::Transform* parent = obstacle.GetTransform()->GetParent();
  if (!parent) return OrientedPoint::zero();
  return OrientedPoint(parent->GetLocalPosition(), parent->GetLocalRotation());
}

}  // namespace game::skinable_motion
