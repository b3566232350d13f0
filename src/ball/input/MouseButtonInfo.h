#pragma once

#include <cstdint>
#include <string>

#include "engine/math/MathTypes.h"

namespace game {

// One mouse event as the mouse source raises it. Index: button 0 left, 1 right, 2 middle, or
// MOVE for a pointer move.
class MouseButtonInfo {
 public:
  static constexpr int32_t MOVE = -1;

  int32_t index = 0;
  engine::Vector2 position{0, 0};
  engine::Vector2 deltaPosition{0, 0};
  int32_t frame = 0;

  // Stamps the current frame.
  MouseButtonInfo(int32_t index, const engine::Vector2& position,
                  const engine::Vector2& deltaPosition);

  // "index:{0} position:{1} deltaPosition:{2} frameCount:{3}"
  std::string ToString() const;
};

}  // namespace game
