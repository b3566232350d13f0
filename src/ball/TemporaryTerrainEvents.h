#pragma once

#include "engine/core/Event.h"

namespace engine {
class Collider;
}

namespace game {

// The class-wide event temporary terrain raises when a tile of it vanishes (after its collider and
// renderer were switched off), passing that tile's collider. Balls drop their contact with it at
// once instead of waiting for a collision end that never comes. The level's temporary terrain
// raises it; it may take the event over as its own class-wide event.
struct TemporaryTerrainEvents {
  static inline engine::Event<engine::Collider*> OnTemporaryTerrainDisappeared;
};

}  // namespace game
