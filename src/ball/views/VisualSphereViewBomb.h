#pragma once

#include <string_view>

#include "src/ball/views/VisualSphereViewParticleSkin.h"
#include "src/foundation/VantuSphereModels.h"

namespace game {

// The fuse's sparks: the second of the tire part's two children (a tire with any other number
// of children shows none).
class VisualSphereViewBomb : public VisualSphereViewParticleSkin {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereViewBomb";

  void SetSphereName() override {
    sphereModel = VantuSphereModels::Bomb;
    sphereName.clear();
  }

 protected:
  engine::ParticleSystem* FindParticles() const override;
};

}  // namespace game
