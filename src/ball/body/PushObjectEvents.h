#pragma once

#include "engine/core/Event.h"
#include "engine/math/MathTypes.h"

namespace game {

// The class-wide event a level's push object raises when it explodes, with the explosion's world
// position and radius. It lives with the balls because the gameplay hub, ranked below the level,
// re-raises it for the play states; the push objects raise it through the Fire operation.
class PushObjectEvents {
 public:
  PushObjectEvents() = delete;

  static inline engine::Event<engine::Vector3, float> OnPushObjectExplosion;

  static void FireOnPushObjectExplosion(const engine::Vector3& position, float radius) {
    OnPushObjectExplosion.Raise(position, radius);
  }
};

}  // namespace game
