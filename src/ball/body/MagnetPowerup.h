#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "src/ball/body/PowerupBehaviour.h"

namespace engine {
class Collision;
class Rigidbody;
}  // namespace engine

namespace game {

class PhysicalSphere;

// Presses the ball onto the ground surfaces it touches, sideways to its motion so it neither
// brakes nor speeds the ball up; it can then stick to walls and ceilings. Off a surface, it keeps
// pulling back toward the last contact points that a short ray still reaches.
class MagnetPowerup : public PowerupBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "MagnetPowerup";

  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Ref<PhysicalSphere> physicalSphereBehaviour;
  std::vector<engine::Vector3> previousHitPoints;
  float magnetForce = 100;
  float raycastRange = 0.75f;
  std::vector<const engine::Collision*> cachedCollisions;

  void Awake() override;
  void FixedUpdate() override;
  // The pull runs every physics step on its own; switching has nothing else to do.
  void OnActivate() override {}
  void OnDeactivate() override {}
};

}  // namespace game
