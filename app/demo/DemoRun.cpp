#include "app/demo/DemoRun.h"

#include "engine/base/Log.h"
#include "src/ball/PhysicalSphere.h"
#include "src/ball/VantuFallDistanceReset.h"
#include "src/economy/idle/IdleLoggerManager.h"
#include "src/foundation/GameConfig.h"

namespace vantu {

void DemoRun::Start() {
  game::VantuFallDistanceReset::gameplay = this;
  game::PhysicalSphere* sphere = ball.Get();
  if (!sphere) return;
  sphere->maxTopSpeed(game::GameConfig::TOPSPEED_MAX);
  sphere->topSpeed(game::GameConfig::TOPSPEED_MAX);
  sphere->handling(game::GameConfig::HANDLING_MAX);
  sphere->SetToPositionAndOrientation(startPose);
  sphere->Reset();
  sphere->SetActive(true);
  sphere->SetInteractable(true);
  // The course stands for a campaign level, whose state reports checkpoint -1 on entering.
  game::IdleLoggerManager::SetCheckpoint(-1);
  game::IdleLoggerManager::SetActive(true, game::IdleLoggerManager::Source::unknown);
}

void DemoRun::OnDestroy() {
  if (game::VantuFallDistanceReset::gameplay == this)
    game::VantuFallDistanceReset::gameplay = nullptr;
}

void DemoRun::SphereIsFallingForQuiteSomeTime() {
  game::PhysicalSphere* sphere = ball.Get();
  if (!sphere) return;
  ++falls;
  engine::Log::Info("[DemoRun] the ball fell; back to the start");
  sphere->SetToPositionAndOrientation(startPose);
  sphere->Reset();
}

}  // namespace vantu
