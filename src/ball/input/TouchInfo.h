#pragma once

#include <cstdint>
#include <string>

#include "engine/input/Touch.h"
#include "engine/math/MathTypes.h"

namespace game {

// One touch event as the touch sources raise it.
class TouchInfo {
 public:
  int32_t index = 0;
  engine::Vector2 position{0, 0};
  engine::TouchPhase phase = engine::TouchPhase::Began;
  int32_t frame = 0;

  // Stamps the current frame.
  TouchInfo(int32_t index, const engine::Vector2& position, engine::TouchPhase phase);

  // "index:0 position:(1.00, 2.00) frameCount:3"
  std::string ToString() const;
};

}  // namespace game
