#pragma once

#include "src/foundation/OrientedPoint.h"

namespace game {

// One camera of the camera operator: the chase camera, a per-mode camera or a developer camera.
// The operator asks only its active provider, once per frame.
class ICameraPoseProvider {
 public:
  virtual ~ICameraPoseProvider() = default;
  // The camera's world position and rotation for this frame.
  virtual OrientedPoint GetPose() = 0;
  // Back to the starting state.
  virtual void Reset() = 0;
};

}  // namespace game
