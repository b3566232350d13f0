#pragma once

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "src/ball/IPhysicalSphereActuator.h"

namespace game {

// The swipe control of ordinary play: a ground push split by grip into force and rolling torque,
// or a weak air push with a steering torque.
class PhysicalSphereNormalActuator final : public IPhysicalSphereActuator {
 public:
  GameInputProcessor* inputProcessor() const override;
  void inputProcessor(GameInputProcessor* value) override;
  VantuTarget* vantuTarget() const override;
  void vantuTarget(VantuTarget* value) override;
  void HandleInput(PhysicalSphereProperties& physicalProperties) override;

  // Shared with the jetpack actuators. Each pushes only in its own state (ground or air).
  static void ApplyGroundForce(const engine::Vector3& vantuInput,
                               PhysicalSphereProperties& physicalProperties);
  static void ApplyAirForce(const engine::Vector3& vantuInput,
                            PhysicalSphereProperties& physicalProperties);

 private:
  engine::Ref<GameInputProcessor> _inputProcessor;
  engine::Ref<VantuTarget> _vantuTarget;
};

}  // namespace game
