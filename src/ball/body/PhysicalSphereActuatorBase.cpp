/*
 * Keeps the input and target links for the ball's actuators and steers the ball from pad or slider
 * input. HandleDPadInput reads neither link itself, so a derived actuator passes in its own
 * processor and properties record.
 */
#include "src/ball/body/PhysicalSphereActuatorBase.h"

#include <cmath>

#include "src/ball/body/BallModel.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/input/GameInputProcessor.h"
#include "src/foundation/GameConfig.h"

namespace game {

GameInputProcessor* PhysicalSphereActuatorBase::inputProcessor() const {
  return _inputProcessor.Get();
}
void PhysicalSphereActuatorBase::inputProcessor(GameInputProcessor* value) {
  _inputProcessor = value;
}
VantuTarget* PhysicalSphereActuatorBase::vantuTarget() const { return _vantuTarget.Get(); }
void PhysicalSphereActuatorBase::vantuTarget(VantuTarget* value) { _vantuTarget = value; }

bool PhysicalSphereActuatorBase::HandleDPadInput(const GameInputProcessor& processor,
                                                 PhysicalSphereProperties& p) {
  if (GameConfig::INPUT_TYPE <= 1) return false;
  const engine::Vector2 input = processor.GetCurrentInput();
  if (std::abs(input.x) > 1e-5f || std::abs(input.y) > 1e-5f) {
    BallModel::HandleDPadInputOnGround(input, p);
    BallModel::HandleDPadInputInAir(input, p);
    PhysicalSphere::CheckSphereFirstTouch(p);
  }
  // True even when both axes are near zero, so the caller skips its swipe path on an idle pad too.
  return true;
}

}  // namespace game
