#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "src/ball/views/VisualSphereView.h"
#include "src/foundation/VantuSphereModels.h"

namespace game {

// The road trips the player completed show as stickers on the tire's faces.
class VisualSphereViewRoadTrip : public VisualSphereView {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereViewRoadTrip";

  std::vector<int32_t> stickers;
  bool forcedUpdate = false;
  // No list has been given yet: nothing to paint.
  bool stickersSet = false;

  void SetSphereName() override {
    sphereModel = VantuSphereModels::RoadTrip;
    sphereName.clear();
  }
  void UpdateAfterLoad() override;
  void SetStickers(const std::vector<int32_t>& list, bool forced);
  void ApplyStickers();
};

}  // namespace game
