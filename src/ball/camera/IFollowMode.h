#pragma once

#include "engine/math/MathTypes.h"

namespace game {

// A rule that moves a point from where it is toward where it should be, one call per frame.
// A library facility: no camera of the game uses one.
class IFollowMode {
 public:
  virtual ~IFollowMode() = default;
  virtual engine::Vector3 GetIntermediateValue(const engine::Vector3& current,
                                               const engine::Vector3& desired) = 0;
};

}  // namespace game
