#include "app/demo/DemoRun.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/Rigidbody.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereGameController.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/economy/idle/IdleLoggerManager.h"
#include "src/foundation/GameCommon.h"
#include "src/foundation/GameConfig.h"
#include "src/services/sound/SoundController.h"

namespace vantu {

using game::CameraOperator;

void DemoRun::Start() {
  game::Gameplay* hub = gameplay.Get();
  if (!hub) return;
  // The start-up initialises the hub; the run begins once it has loaded.
  hub->OnLoaded.Add(this, [this] { BeginRun(); });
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
  // Ball at the start and the chase camera reset behind it. A level's own start framing turns the
  // camera off the course's line, and the demo's gentle scripted swipes would follow it there.
  hub->SetSpawnPoint(startPose);
  hub->EnableCamera(true);
  hub->SetCameraMode(CameraOperator::Mode::game);
  hub->ActivateCamera(true);
  hub->Activate();
  // At the camera's own distance: the drawn-back start is for coming back after a fall.
  hub->Respawn(0);
  hub->SetInteractable(true);
  // The course stands for a campaign level, whose state reports checkpoint -1 on entering.
  game::IdleLoggerManager::SetCheckpoint(-1);
  game::IdleLoggerManager::SetActive(true, game::IdleLoggerManager::Source::unknown);
  running = true;
  toldSounds = nullptr;
}

game::SoundController* DemoRun::Sounds() const {
  return soundController ? soundController() : nullptr;
}

void DemoRun::Update() {
  game::VisualSphereView* view = currentView ? currentView() : nullptr;
  if (view && view != shownView.Get()) Wear(view);
  // The hub may load before the sound controller exists.
  game::SoundController* sounds = Sounds();
  if (running && sounds && sounds != toldSounds.Get()) {
    sounds->OnSphereStartMoving();
    toldSounds = sounds;
  }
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
    hub->OnSphereDeath.RemoveAll(this);
    hub->OnSphereCollision.RemoveAll(this);
  }
}

void DemoRun::OnSphereDeath() {
  game::Gameplay* hub = gameplay.Get();
  if (!hub) return;
  ++falls;
  engine::Log::Info("[DemoRun] the ball fell; back to the start");
  if (game::SoundController* sounds = Sounds()) sounds->OnSphereDeath();
  hub->SetSpawnPoint(startPose);
  hub->Respawn(RESPAWN_CAMERA_OFFSET);
  if (game::SoundController* sounds = Sounds()) sounds->OnSphereStartMoving();
}

void DemoRun::OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* body) {
  if (!body) return;
  const float intensity = game::GameCommon::CalculateSphereCollisionIntensity(collision, *body);
  if (intensity <= KNOCK_INTENSITY) return;
  if (game::SoundController* sounds = Sounds()) sounds->OnSphereCollision(collision, intensity);
  // The harder the knock, the more and the longer the camera shakes.
  game::Gameplay* hub = gameplay.Get();
  CameraOperator* camera = hub ? hub->GetCameraOperator() : nullptr;
  if (!camera) return;
  const float e = std::clamp((intensity - KNOCK_INTENSITY) * 0.5f, 0.0f, 1.0f);
  camera->Shake(0.1f * e, 0.05f * e);
}

}  // namespace vantu
