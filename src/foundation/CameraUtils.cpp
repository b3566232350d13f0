/*
 * Works out view geometry from a camera without changing it: the horizontal angle, and the
 * viewport rectangle around a set of boxes.
 */
#include "src/foundation/CameraUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"

namespace game {

float CameraUtils::GetHorizontalFieldOfView(const engine::Camera& camera, bool inDegrees) {
  const float halfVertical = camera.fieldOfView * engine::Mathf::DEG2RAD / 2.0f;
  // The aspect scales the tangent of the half angle, not the angle itself: 90 degrees vertical at
  // aspect 2 gives about 127 degrees, not 180.
  const float horizontal = 2.0f * std::atan(std::tan(halfVertical) * camera.Aspect());
  return inDegrees ? horizontal * engine::Mathf::RAD2DEG : horizontal;
}

engine::Rect CameraUtils::ViewportCover(const engine::Camera& camera,
                                        std::span<const engine::Bounds> boxes, float margin) {
  const engine::Rect whole(0, 0, 1, 1);
  if (boxes.empty()) return whole;
  // Starts inside out, so that the first corner within the view sets all four edges.
  float x0 = 1, y0 = 1, x1 = 0, y1 = 0;
  for (const engine::Bounds& box : boxes) {
    const engine::Vector3 low = box.Min();
    const engine::Vector3 high = box.Max();
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of corner choose low or high on each axis: corner 5 is high x, low y, high
      // z.
      const engine::Vector3 point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                                  (corner & 4) ? high.z : low.z);
      const engine::Vector3 seen = camera.WorldToViewportPoint(point);
      if (seen.z <= camera.nearClipPlane) return whole;
      x0 = std::min(x0, seen.x);
      y0 = std::min(y0, seen.y);
      x1 = std::max(x1, seen.x);
      y1 = std::max(y1, seen.y);
    }
  }
  x0 = std::clamp(x0 - margin, 0.0f, 1.0f);
  y0 = std::clamp(y0 - margin, 0.0f, 1.0f);
  x1 = std::clamp(x1 + margin, 0.0f, 1.0f);
  y1 = std::clamp(y1 + margin, 0.0f, 1.0f);
  // Boxes wholly outside the view can leave an edge pair without extent; the size is then held at
  // zero, never negative.
  return engine::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

}  // namespace game
