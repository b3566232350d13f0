#pragma once

#include <string_view>

#include "src/ball/views/VisualSphereViewSpringBoneSkin.h"
#include "src/foundation/VantuSphereModels.h"

namespace game {

// Its tail feathers swing on spring bones with the effects; shown turned -75 degrees.
class VisualSphereViewTurkey : public VisualSphereViewSpringBoneSkin {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereViewTurkey";

  void SetSphereName() override {
    sphereModel = VantuSphereModels::Turkey;
    sphereName.clear();
  }
  float GetRotationOffsetY() const override { return -75; }
};

}  // namespace game
