#pragma once

#include "engine/math/MathTypes.h"
#include "src/ball/body/PhysicalSphereActuatorBase.h"

namespace game {

// Swipe control plus a jetpack that fires while an on-screen button has switched
// `VantuTarget::usingJetPack` on; it switches itself off when the charge is spent.
class PhysicalSphereJetpackButtonActuator final : public PhysicalSphereActuatorBase {
 public:
  void HandleInput(PhysicalSphereProperties& physicalProperties) override;

  static void ApplyUpForce(const engine::Vector3& vantuInput,
                           PhysicalSphereProperties& physicalProperties);
  // Twice the usual force (before the cap) while the charge is not full.
  void ApplyAirForce(const engine::Vector3& vantuInput,
                     PhysicalSphereProperties& physicalProperties) const;
};

}  // namespace game
