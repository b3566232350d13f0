#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

// The developer camera cycle's key: V pressed while Left Shift is held switches the camera
// operator on the same object to its next developer camera, and the player's ball takes no
// steering while a developer camera is on. Polled every frame in every build.
class CameraCycleKeyBinding : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "CameraCycleKeyBinding";

  void Update() override;
};

}  // namespace game
