#pragma once

#include <string_view>

#include "src/ball/views/VisualSphereViewSpringBoneSkin.h"
#include "src/foundation/VantuSphereModels.h"

namespace game {

// Its ears swing on spring bones with the effects; shown turned 180 degrees.
class VisualSphereViewEasterBunny : public VisualSphereViewSpringBoneSkin {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereViewEasterBunny";

  void SetSphereName() override {
    sphereModel = VantuSphereModels::EasterBunny;
    sphereName.clear();
  }
  float GetRotationOffsetY() const override { return 180; }
};

}  // namespace game
