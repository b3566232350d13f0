#pragma once

#include "engine/core/Event.h"

namespace engine {
class Collider;
}

namespace game {

// The class-wide event temporary terrain raises when a tile of it vanishes (after its collider and
// renderer were switched off), passing that tile's collider. Balls drop their contact with it at
// once instead of waiting for a collision end that never comes. It lives with the balls, which
// hear it; the level's temporary terrain, ranked above them, raises it through the Fire
// operation.
class TemporaryTerrainEvents {
 public:
  TemporaryTerrainEvents() = delete;

  static inline engine::OwnedEvent<TemporaryTerrainEvents, engine::Collider*>
      OnTemporaryTerrainDisappeared;

  static void FireOnTemporaryTerrainDisappeared(engine::Collider* tile) {
    OnTemporaryTerrainDisappeared.Raise(tile);
  }
};

}  // namespace game
