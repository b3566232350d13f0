#pragma once

#include "engine/core/Event.h"

namespace game {

// The class-wide event a ghost body raises when it jumps across a respawn of the record it
// replays. Level parts that re-arm on the player's respawn (temporary terrain) re-arm on a ghost's
// too. It lives with the balls, which the level ranks above; the ghost body, ranked above the
// level, raises it through the Fire operation.
class GhostRespawnEvents {
 public:
  GhostRespawnEvents() = delete;

  static inline engine::OwnedEvent<GhostRespawnEvents> OnGhostRespawned;

  static void FireOnGhostRespawned() { OnGhostRespawned.Raise(); }
};

}  // namespace game
