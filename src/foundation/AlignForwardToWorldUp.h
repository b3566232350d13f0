#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Transform;
}

namespace game {

// Turns its object once, on its first frame, so that its forward axis points straight up and its
// up axis follows the parent's up flattened onto the ground plane; then removes itself.
class AlignForwardToWorldUp : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "AlignForwardToWorldUp";

  void Start() override;
  // The world rotation the object takes. Where the parent's up is vertical (or there is no
  // parent) and has no flat part, the parent's forward flattened stands in, then world forward.
  static engine::Quaternion Alignment(const engine::Transform* parent);
};

}  // namespace game
