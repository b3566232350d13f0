#pragma once

#include "engine/math/MathTypes.h"
#include "src/ball/PhysicalSphereActuatorBase.h"

namespace game {

// The swipe control of ordinary play: a ground push split by grip into force and rolling torque,
// or a weak air push with a steering torque.
class PhysicalSphereNormalActuator final : public PhysicalSphereActuatorBase {
 public:
  void HandleInput(PhysicalSphereProperties& physicalProperties) override;

  // Shared with the jetpack actuators. Each pushes only in its own state (ground or air).
  static void ApplyGroundForce(const engine::Vector3& vantuInput,
                               PhysicalSphereProperties& physicalProperties);
  static void ApplyAirForce(const engine::Vector3& vantuInput,
                            PhysicalSphereProperties& physicalProperties);
};

}  // namespace game
