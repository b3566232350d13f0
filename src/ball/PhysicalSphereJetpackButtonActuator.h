#pragma once

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "src/ball/IPhysicalSphereActuator.h"

namespace game {

// Swipe control plus a jetpack that fires while an on-screen button has switched
// `VantuTarget::usingJetPack` on; it switches itself off when the charge is spent.
class PhysicalSphereJetpackButtonActuator final : public IPhysicalSphereActuator {
 public:
  GameInputProcessor* inputProcessor() const override;
  void inputProcessor(GameInputProcessor* value) override;
  VantuTarget* vantuTarget() const override;
  void vantuTarget(VantuTarget* value) override;
  void HandleInput(PhysicalSphereProperties& physicalProperties) override;

  static void ApplyUpForce(const engine::Vector3& vantuInput,
                           PhysicalSphereProperties& physicalProperties);
  // Twice the usual force (before the cap) while the charge is not full.
  void ApplyAirForce(const engine::Vector3& vantuInput,
                     PhysicalSphereProperties& physicalProperties) const;

 private:
  engine::Ref<GameInputProcessor> _inputProcessor;
  engine::Ref<VantuTarget> _vantuTarget;
};

}  // namespace game
