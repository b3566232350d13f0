#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

// Keeps the canvas on its object clear of the banner: every frame it reserves the shown banner's
// band of the screen (nothing while none shows), so the canvas lays its screens and windows out
// in the rest, as phone games do. The interface registry puts one on the main canvas.
class BannerClearance : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "BannerClearance";

  void Update() override;
};

}  // namespace game
