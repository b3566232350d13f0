#pragma once

#include "engine/core/Component.h"

namespace game {

// Puts its object back on its parent's origin with identity rotation and unit scale when it
// comes alive, whatever the content placed there, then removes itself.
class ResetTransformOnAwake : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
