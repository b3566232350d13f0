#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "src/ball/views/VisualSphereGameController.h"

namespace game {

class VisualSphereViewBling;

// The Bling skin in play: its inner part turns back against the tire at half the spin.
class VisualSphereGameControllerBling : public VisualSphereGameController {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereGameControllerBling";

  engine::Ref<VisualSphereViewBling> viewBling;

  void SetView(VisualSphereView* sphereView) override;
  void UpdatePivra() override;
};

}  // namespace game
