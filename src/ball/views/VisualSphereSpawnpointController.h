#pragma once

#include <string_view>

#include "src/ball/views/VisualSphereBaseController.h"

namespace game {

// A waiting ball shown on a spawnpoint marker, turning.
class VisualSphereSpawnpointController : public VisualSphereBaseController {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereSpawnpointController";

  float rotationSpeed = 90;

  void Update() override;
};

}  // namespace game
