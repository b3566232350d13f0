#pragma once

#include <string_view>

#include "src/ball/views/VisualSphereViewParticleSkin.h"
#include "src/foundation/VantuSphereModels.h"

namespace game {

// Particles on the body part's first child (a ghostly smoke), with the effects.
class VisualSphereViewSkull : public VisualSphereViewParticleSkin {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereViewSkull";

  void SetSphereName() override {
    sphereModel = VantuSphereModels::Skull;
    sphereName.clear();
  }
};

}  // namespace game
