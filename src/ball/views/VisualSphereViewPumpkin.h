#pragma once

#include <string_view>

#include "src/ball/views/VisualSphereViewParticleSkin.h"
#include "src/foundation/VantuSphereModels.h"

namespace game {

// Particles on the body part's first child (embers), with the effects.
class VisualSphereViewPumpkin : public VisualSphereViewParticleSkin {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereViewPumpkin";

  void SetSphereName() override {
    sphereModel = VantuSphereModels::Pumpkin;
    sphereName.clear();
  }
};

}  // namespace game
