#pragma once

#include "engine/math/MathTypes.h"
#include "engine/ui/RectTransform.h"

namespace game {

class RectTransformUtils {
 public:
  // Moves the pivot but not the rectangle: the position shifts by the pivot's move across the
  // scaled size.
  static void SetPivot(engine::RectTransform& rect, const engine::Vector2& newPivot);
};

}  // namespace game
