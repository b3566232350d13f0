#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"

namespace game {

// Where and when a finger or mouse button went down; the sources keep one per held press to
// tell taps from drags.
class InputInfo {
 public:
  int32_t index = 0;
  engine::Vector2 position{0, 0};
  int32_t frame = 0;

  // Stamps the current frame.
  InputInfo(int32_t index, const engine::Vector2& position);

  InputInfo Clone() const { return *this; }
};

}  // namespace game
