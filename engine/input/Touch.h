#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in the current frame. Positions are screen pixels from the lower left
// corner. Radius and its variance describe the contact size; platforms that do not measure it
// report 0.
struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
  float radius = 0;
  float radiusVariance = 0;
};

}  // namespace engine
