#pragma once

#include <cstdint>
#include <string_view>

#include "src/ball/views/VisualSphereView.h"
#include "src/foundation/VantuSphereModels.h"

namespace game {

// Rings circle the ball, as many as the player has earned.
class VisualSphereViewRingsMaster : public VisualSphereView {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereViewRingsMaster";

  int32_t ringsCount = 1;

  void SetSphereName() override {
    sphereModel = VantuSphereModels::RingsMaster;
    sphereName.clear();
  }
  void UpdateAfterLoad() override;
  // Stores the count and applies it once the parts have settled.
  void SetRingsCount(int count);
  void ApplyRingCount();
};

}  // namespace game
