#include "src/ball/BallComponents.h"

#include "engine/resources/Resources.h"
#include "src/ball/BouncePowerup.h"
#include "src/ball/GameInputProcessor.h"
#include "src/ball/MagnetPowerup.h"
#include "src/ball/PhysicalSphere.h"
#include "src/ball/PowerBomb.h"
#include "src/ball/VantuFallDistanceReset.h"
#include "src/ball/VantuMouseInput.h"
#include "src/ball/VantuTarget.h"
#include "src/ball/VantuTouchInput.h"

namespace game {

void BallComponents::Register() {
  engine::Resources::RegisterComponent<PhysicalSphere>();
  engine::Resources::RegisterComponent<VantuTarget>();
  engine::Resources::RegisterComponent<GameInputProcessor>();
  engine::Resources::RegisterComponent<VantuFallDistanceReset>();
  engine::Resources::RegisterComponent<VantuTouchInput>();
  engine::Resources::RegisterComponent<VantuMouseInput>();
  engine::Resources::RegisterComponent<BouncePowerup>();
  engine::Resources::RegisterComponent<MagnetPowerup>();
  engine::Resources::RegisterComponent<PowerBomb>();
}

}  // namespace game
