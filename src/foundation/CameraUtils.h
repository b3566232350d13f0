#pragma once

#include <span>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

namespace engine {
class Camera;
}

namespace game {

class CameraUtils {
 public:
  // The camera keeps a vertical field of view; its horizontal one follows the aspect of what it
  // draws into. Radians unless inDegrees.
  static float GetHorizontalFieldOfView(const engine::Camera& camera, bool inDegrees);

  // The part of the viewport that the boxes cover as the camera sees them, grown by margin on each
  // side and kept inside the view. The whole view when there is no box or when a corner lies at or
  // behind the near plane, since such a corner does not project.
  static engine::Rect ViewportCover(const engine::Camera& camera,
                                    std::span<const engine::Bounds> boxes, float margin);
};

}  // namespace game
