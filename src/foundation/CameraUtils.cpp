#include "src/foundation/CameraUtils.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace game {

float CameraUtils::GetHorizontalFieldOfView(const engine::Camera& camera, bool inDegrees) {
  const float halfVertical = camera.fieldOfView * engine::Mathf::DEG2RAD / 2.0f;
  const float horizontal = 2.0f * std::atan(std::tan(halfVertical) * camera.Aspect());
  return inDegrees ? horizontal * engine::Mathf::RAD2DEG : horizontal;
}

}  // namespace game
