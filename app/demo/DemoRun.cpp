#include "app/demo/DemoRun.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/Rigidbody.h"
#include "src/ball/CameraOperator.h"
#include "src/ball/Gameplay.h"
#include "src/ball/SphereManager.h"
#include "src/ball/VisualSphereGameController.h"
#include "src/ball/VisualSphereView.h"
#include "src/economy/IdleLoggerManager.h"
#include "src/foundation/GameCommon.h"
#include "src/foundation/GameConfig.h"

namespace vantu {

using game::CameraOperator;

void DemoRun::Start() {
  game::Gameplay* hub = gameplay.Get();
  if (!hub) return;
  // The start-up initialises the hub; the run begins once it has loaded.
  hub->OnLoaded.Add(this, [this] { BeginRun(); });
  hub->OnSphereStart.Add(this, [this] {
    if (game::Gameplay* live = gameplay.Get()) live->SetCameraMode(CameraOperator::Mode::game);
  });
  hub->OnSphereDeath.Add(this, [this] { OnSphereDeath(); });
  hub->OnSphereCollision.Add(
      this, [this](const engine::Collision& c, engine::Rigidbody* b) { OnSphereCollision(c, b); });
}

void DemoRun::BeginRun() {
  game::Gameplay* hub = gameplay.Get();
  if (!hub) return;
  hub->SetMaxTopSpeed(game::GameConfig::TOPSPEED_MAX);
  hub->SetTopSpeed(game::GameConfig::TOPSPEED_MAX);
  hub->SetHandling(game::GameConfig::HANDLING_MAX);
  // As the menu leaves a level for its play state: ball at the start, the camera reset behind it
  // in menu mode, then the level start's camera.
  hub->SetSpawnPoint(startPose);
  hub->EnableCamera(true);
  hub->SetCameraMode(CameraOperator::Mode::menu);
  hub->ActivateCamera(true);
  hub->Activate();
  hub->Respawn(RESPAWN_CAMERA_OFFSET);
  hub->SetInteractable(true);
  hub->SetCameraMode(CameraOperator::Mode::gameStart);
  running = true;
  // The course stands for a campaign level, whose state reports checkpoint -1 on entering.
  game::IdleLoggerManager::SetCheckpoint(-1);
  game::IdleLoggerManager::SetActive(true, game::IdleLoggerManager::Source::unknown);
}

void DemoRun::Update() {
  game::VisualSphereView* view = currentView ? currentView() : nullptr;
  if (view && view != shownView.Get()) Wear(view);
}

void DemoRun::Wear(game::VisualSphereView* view) {
  game::Gameplay* hub = gameplay.Get();
  if (!hub) return;
  game::VisualSphereGameController* controller = game::SphereManager::PrepareForGame(view);
  if (!controller) return;
  hub->SetVisualSphereGameController(controller);
  controller->Sync();
  shownView = view;
  engine::Log::Info("[DemoRun] the ball wears " +
                    game::VantuSphereModelsName(view->GetSphereModel()));
}

void DemoRun::OnDestroy() {
  if (game::Gameplay* hub = gameplay.Get()) {
    hub->OnLoaded.RemoveAll(this);
    hub->OnSphereStart.RemoveAll(this);
    hub->OnSphereDeath.RemoveAll(this);
    hub->OnSphereCollision.RemoveAll(this);
  }
}

void DemoRun::OnSphereDeath() {
  game::Gameplay* hub = gameplay.Get();
  if (!hub) return;
  ++falls;
  engine::Log::Info("[DemoRun] the ball fell; back to the start");
  hub->SetSpawnPoint(startPose);
  hub->Respawn(RESPAWN_CAMERA_OFFSET);
}

void DemoRun::OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* body) {
  game::Gameplay* hub = gameplay.Get();
  CameraOperator* camera = hub ? hub->GetCameraOperator() : nullptr;
  if (!camera || !body) return;
  // A knock harder than a roll over a seam shakes the camera, more and longer the harder it is.
  const float intensity = game::GameCommon::CalculateSphereCollisionIntensity(collision, *body);
  if (intensity <= 0.02f) return;
  const float e = std::clamp((intensity - 0.02f) * 0.5f, 0.0f, 1.0f);
  camera->Shake(0.1f * e, 0.05f * e);
}

}  // namespace vantu
