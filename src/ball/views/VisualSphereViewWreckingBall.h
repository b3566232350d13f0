#pragma once

#include <string_view>

#include "src/ball/views/VisualSphereView.h"
#include "src/foundation/VantuSphereModels.h"

namespace game {

// The tire's first child's first child is simulated apart ("SeparatePhysics"): it stays on that
// layer whatever the view's layer, and hides while the view is drawn in the interface.
class VisualSphereViewWreckingBall : public VisualSphereView {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereViewWreckingBall";

  void SetSphereName() override {
    sphereModel = VantuSphereModels::WreckingBall;
    sphereName.clear();
  }
  void SetLayer(int layer) override;
};

}  // namespace game
