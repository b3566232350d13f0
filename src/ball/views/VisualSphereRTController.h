#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "src/ball/views/VisualSphereBaseController.h"

namespace engine {
class Camera;
}

namespace game {

// A view held 10 units in front of a render-texture camera, turning slowly.
class VisualSphereRTController : public VisualSphereBaseController {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereRTController";
  static constexpr float CAMERA_DISTANCE = 10;

  engine::Ref<engine::Camera> cam;
  float rotationSpeed = -20;

  void SetDetails(engine::Camera* camera);

  void Update() override;
};

}  // namespace game
