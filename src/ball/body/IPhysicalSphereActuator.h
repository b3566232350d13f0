#pragma once

namespace game {

class GameInputProcessor;
class VantuTarget;
struct PhysicalSphereProperties;

// Turns the pending input into pushes on the ball, once per physics step. The ball builds one
// per physics mode and hands it its input processor and state record.
class IPhysicalSphereActuator {
 public:
  virtual ~IPhysicalSphereActuator() = default;

  virtual GameInputProcessor* inputProcessor() const = 0;
  virtual void inputProcessor(GameInputProcessor* value) = 0;
  virtual VantuTarget* vantuTarget() const = 0;
  virtual void vantuTarget(VantuTarget* value) = 0;
  virtual void HandleInput(PhysicalSphereProperties& physicalProperties) = 0;
};

}  // namespace game
