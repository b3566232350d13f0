#pragma once

#include "engine/core/Ref.h"
#include "src/ball/body/IPhysicalSphereActuator.h"

namespace game {

// What every actuator of the ball has in common: the links the ball hands it and the pad path,
// which the physics modes leave as it is.
class PhysicalSphereActuatorBase : public IPhysicalSphereActuator {
 public:
  GameInputProcessor* inputProcessor() const override;
  void inputProcessor(GameInputProcessor* value) override;
  VantuTarget* vantuTarget() const override;
  void vantuTarget(VantuTarget* value) override;

 protected:
  // Pad and slider play (GameConfig::INPUT_TYPE above 1) steers from the current input instead
  // of a swipe; true when it did, so the caller leaves the pending swipe alone.
  static bool HandleDPadInput(const GameInputProcessor& processor,
                              PhysicalSphereProperties& physicalProperties);

 private:
  engine::Ref<GameInputProcessor> _inputProcessor;
  engine::Ref<VantuTarget> _vantuTarget;
};

}  // namespace game
