#pragma once

#include "engine/core/Transform.h"

namespace game {

class TransformUtils {
 public:
  // The children go at the end of the frame.
  static void DestroyChildren(engine::Transform& transform);
  // The children go now.
  static void DestroyImmediateChildren(engine::Transform& transform);
};

}  // namespace game
