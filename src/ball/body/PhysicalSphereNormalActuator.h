#pragma once

#include "engine/math/MathTypes.h"
#include "src/ball/body/PhysicalSphereActuatorBase.h"

namespace game {

// The swipe control of ordinary play: a ground push split by grip into force and rolling torque,
// or a weak air push with a steering torque.
class PhysicalSphereNormalActuator final : public PhysicalSphereActuatorBase {
 public:
  void HandleInput(PhysicalSphereProperties& physicalProperties) override;

  // The push every ball body obeys, the player's and the opponents' alike (the record says what
  // the forward push fades with): the ground push, then the air push.
  static void Push(const engine::Vector3& vantuInput, PhysicalSphereProperties& physicalProperties);
  // Its two halves, shared with the jetpack actuators. Each pushes only in its own state.
  static void ApplyGroundForce(const engine::Vector3& vantuInput,
                               PhysicalSphereProperties& physicalProperties);
  static void ApplyAirForce(const engine::Vector3& vantuInput,
                            PhysicalSphereProperties& physicalProperties);
};

}  // namespace game
