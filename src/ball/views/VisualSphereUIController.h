#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "src/ball/views/VisualSphereBaseController.h"

namespace engine {
class Camera;
}

namespace game {

// A view held in front of an interface camera at a screen point, turning slowly.
class VisualSphereUIController : public VisualSphereBaseController {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereUIController";

  engine::Ref<engine::Camera> cam;
  engine::Vector3 screenPos{0, 0, 0};
  float rotationSpeed = -20;
  engine::Vector3 finalPos{0, 0, 0};
  engine::Vector3 finalScale{1, 1, 1};

  // On the camera's layer, under the camera, camDistance along its ray through the screen point.
  void SetDetails(engine::Camera* camera, const engine::Vector3& screenPosition,
                  const engine::Vector3& scale, float camDistance);
  void SetDetails(engine::Camera* camera, const engine::Vector3& screenPosition, float scale,
                  float camDistance);

  void Update() override;
};

}  // namespace game
