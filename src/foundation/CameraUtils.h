#pragma once

namespace engine {
class Camera;
}

namespace game {

class CameraUtils {
 public:
  // The camera keeps a vertical field of view; its horizontal one follows the aspect of what it
  // draws into. Radians unless inDegrees.
  static float GetHorizontalFieldOfView(const engine::Camera& camera, bool inDegrees);
};

}  // namespace game
