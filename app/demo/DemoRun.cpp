#include "app/demo/DemoRun.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/Rigidbody.h"
#include "src/ball/CameraOperator.h"
#include "src/ball/PhysicalSphere.h"
#include "src/ball/VantuFallDistanceReset.h"
#include "src/ball/VantuTarget.h"
#include "src/economy/idle/IdleLoggerManager.h"
#include "src/foundation/GameCommon.h"
#include "src/foundation/GameConfig.h"

namespace vantu {

using game::CameraOperator;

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
  sphere->OnSphereCollision.Add(
      this, [this](const engine::Collision& c, engine::Rigidbody* b) { OnSphereCollision(c, b); });

  // The hub links the player's record to its body at start (the developer tools reach the ball
  // through it).
  if (game::VantuTarget* record = sphere->vantuTarget.Get()) record->physicalSphere = sphere;

  if (CameraOperator* camera = cameraOperator.Get()) {
    camera->Init();
    camera->SetVantuTarget(sphere->vantuTarget.Get());
    camera->SetActive(true);
    camera->ChangeMode(CameraOperator::Mode::gameStart);
    // The run starts with the first swipe: from then on the camera chases the ball, unless
    // a developer has switched it to another mode meanwhile.
    game::PhysicalSphere::OnSphereFirstTouch.Add(this, [this] {
      CameraOperator* live = cameraOperator.Get();
      if (live && live->currentMode == CameraOperator::Mode::gameStart) {
        live->ChangeMode(CameraOperator::Mode::game);
      }
    });
  }
  // The course stands for a campaign level, whose state reports checkpoint -1 on entering.
  game::IdleLoggerManager::SetCheckpoint(-1);
  game::IdleLoggerManager::SetActive(true, game::IdleLoggerManager::Source::unknown);
}

void DemoRun::OnDestroy() {
  if (game::VantuFallDistanceReset::gameplay == this)
    game::VantuFallDistanceReset::gameplay = nullptr;
  game::PhysicalSphere::OnSphereFirstTouch.RemoveAll(this);
}

void DemoRun::SphereIsFallingForQuiteSomeTime() {
  game::PhysicalSphere* sphere = ball.Get();
  if (!sphere) return;
  ++falls;
  engine::Log::Info("[DemoRun] the ball fell; back to the start");
  sphere->SetToPositionAndOrientation(startPose);
  sphere->Reset();
  if (CameraOperator* camera = cameraOperator.Get()) {
    camera->Reset(startPose, RESPAWN_CAMERA_OFFSET);
  }
}

void DemoRun::OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* body) {
  CameraOperator* camera = cameraOperator.Get();
  if (!camera || !body) return;
  // A knock harder than a roll over a seam shakes the camera, more and longer the harder it is.
  const float intensity = game::GameCommon::CalculateSphereCollisionIntensity(collision, *body);
  if (intensity <= 0.02f) return;
  const float e = std::clamp((intensity - 0.02f) * 0.5f, 0.0f, 1.0f);
  camera->Shake(0.1f * e, 0.05f * e);
}

}  // namespace vantu
