/*
 * Registers the ball's templates and components with the resource system and adds two entries to
 * the run report. The report functions are handed over as functions, not as values: they look up
 * the camera operator and the gameplay hub when they are called, so neither has to exist while
 * Register runs.
 */
#include "src/ball/BallComponents.h"

#include "engine/resources/Resources.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/BouncePowerup.h"
#include "src/ball/body/MagnetPowerup.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/body/PowerBomb.h"
#include "src/ball/body/VantuFallDistanceReset.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/input/GameInputProcessor.h"
#include "src/ball/input/VantuMouseInput.h"
#include "src/ball/input/VantuTouchInput.h"
#include "src/foundation/RunReport.h"

namespace game {
namespace {

// The game camera as a run leaves it: null while no operator exists.
RunReport::Value CameraReport() {
  const CameraOperator* camera = CameraOperator::Instance();
  // Without an operator the entry is null rather than a view full of zeros, so a run that had no
  // game camera can be told from one whose camera stood at the origin.
  if (!camera) return nullptr;
  const CameraOperator::View view = camera->GetView();
  return RunReport::Value{{"mode", view.mode},
                          {"position", {view.position.x, view.position.y, view.position.z}},
                          {"yaw", view.yaw},
                          {"pitch", view.pitch},
                          {"distance", view.distance}};
}

// The player's ball as its record has it: null without a gameplay hub.
RunReport::Value BallReport() {
  const Gameplay* hub = Gameplay::Instance();
  // GetBallReport answers with a default report when the hub has no record. The record is
  // therefore checked here first; otherwise a missing ball would read like a real one.
  if (!hub || !hub->GetVantuTarget()) return nullptr;
  const Gameplay::BallReport ball = hub->GetBallReport();
  return RunReport::Value{{"position", {ball.position.x, ball.position.y, ball.position.z}},
                          {"speed", ball.speed},
                          {"grounded", ball.grounded}};
}

}  // namespace

void BallComponents::Register() {
  BallTemplates::Register();
  engine::Resources::RegisterComponent<Gameplay>();
  engine::Resources::RegisterComponent<PhysicalSphere>();
  engine::Resources::RegisterComponent<VantuTarget>();
  engine::Resources::RegisterComponent<GameInputProcessor>();
  engine::Resources::RegisterComponent<VantuFallDistanceReset>();
  engine::Resources::RegisterComponent<VantuTouchInput>();
  engine::Resources::RegisterComponent<VantuMouseInput>();
  engine::Resources::RegisterComponent<BouncePowerup>();
  engine::Resources::RegisterComponent<MagnetPowerup>();
  engine::Resources::RegisterComponent<PowerBomb>();
  RunReport::Add("camera", CameraReport);
  RunReport::Add("ball", BallReport);
}

}  // namespace game
