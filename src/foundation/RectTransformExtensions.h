#pragma once

#include "engine/ui/RectTransform.h"

namespace game {

// One-component edits of an interface rectangle's anchored position.
class RectTransformExtensions {
 public:
  static void SetAnchoredPositionX_(engine::RectTransform& rect, float value);
  static void SetAnchoredPositionY_(engine::RectTransform& rect, float value);
};

}  // namespace game
