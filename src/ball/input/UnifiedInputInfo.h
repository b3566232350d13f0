#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"

namespace game {

class MouseButtonInfo;
class TouchInfo;

// A pointer sample reduced to what the input processor needs, whichever source it came from.
struct UnifiedInputInfo {
  int32_t index = 0;
  engine::Vector2 position{0, 0};
  int32_t frame = 0;

  // Stamps the current frame.
  UnifiedInputInfo(int32_t index, const engine::Vector2& position);

  // Index and position of the record; the frame is the current one, not the record's.
  static UnifiedInputInfo fromMouseInfo(const MouseButtonInfo& info);
  static UnifiedInputInfo fromTouchInfo(const TouchInfo& info);
};

}  // namespace game
