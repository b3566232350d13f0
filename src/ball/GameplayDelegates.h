#pragma once

#include <functional>

#include "engine/math/MathTypes.h"

namespace engine {
class Collider;
class Collision;
class Rigidbody;
}  // namespace engine

namespace game {

// The handler signatures of the gameplay hub's events that carry arguments.
struct GameplayDelegates {
  GameplayDelegates() = delete;

  using CheckpointV2Reached = std::function<void(engine::Collider* checkpoint)>;
  using CheckpointReached = std::function<void(engine::Collider* checkpoint)>;
  // Not used by the hub, which passes spawnpoints as plain colliders.
  using SpawnpointReached = std::function<void(engine::Collider* spawnpoint)>;
  using KeyReached = std::function<void(engine::Collider* key)>;
  using CollectableReached = std::function<void(engine::Collider* collectable)>;
  using TutorialReached = std::function<void(engine::Collider* trigger)>;
  using SphereCollision =
      std::function<void(const engine::Collision& collision, engine::Rigidbody* ballBody)>;
  using PushObjectExplosion = std::function<void(engine::Vector3 position, float radius)>;
};

}  // namespace game
