/*
 * Glides a scene piece's own camera from the game camera's pose to its authored one when the ball
 * enters a volume. Start resolves the volume and camera, records the authored pose and installs
 * the callback through which CinematicCameraTrigger forwards each entry. TriggerEnter then does
 * the hand-over, relying on the pose Start recorded.
 */
#include "src/level/CinematicCamera.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/foundation/Layers.h"

namespace game {

void CinematicCameraTrigger::OnTriggerEnter(engine::Collider* other) {
  // The callback is empty until the piece's Start sets it; entries before that are dropped.
  if (TriggerEnter) TriggerEnter(other);
}

void CinematicCamera::Start() {
  engine::GameObject* object = GetGameObject();
  // A linked collider is kept as it is; otherwise the first trigger found is taken, skipping solid
  // colliders.
  if (!theCollider) {
    for (engine::Collider* collider : object->GetComponentsInChildren<engine::Collider>(true)) {
      if (collider->IsTrigger()) {
        theCollider = collider;
        break;
      }
    }
  }
  if (!theCamera) theCamera = object->GetComponentInChildren<engine::Camera>(true);

  if (engine::Collider* volume = theCollider.Get()) {
    engine::GameObject* volumeObject = volume->GetGameObject();
    if (!theRenderer) theRenderer = volumeObject->GetComponent<engine::Renderer>();
    if (engine::Renderer* shown = theRenderer.Get()) shown->SetEnabled(false);
    auto* trigger = volumeObject->GetComponent<CinematicCameraTrigger>();
    if (!trigger) {
      engine::Log::Warning("[CinematicCamera] " + object->GetName() +
                           ": the trigger volume has no CinematicCameraTrigger; one is added");
      trigger = volumeObject->AddComponent<CinematicCameraTrigger>();
    }
    trigger->TriggerEnter = [this](engine::Collider* other) { TriggerEnter(other); };
  } else {
    engine::Log::Error("[CinematicCamera] " + object->GetName() + ": no trigger volume");
  }

  if (engine::Camera* camera = theCamera.Get()) {
    camera->SetEnabled(false);
    // World pose, read before any glide moves this transform; it is the target of every later
    // glide.
    camPosition = camera->GetTransform()->GetPosition();
    camRotation = camera->GetTransform()->GetRotation();
  } else {
    engine::Log::Error("[CinematicCamera] " + object->GetName() + ": no camera");
  }
}

engine::Camera* CinematicCamera::GetGameCamera() {
  const Gameplay* hub = Gameplay::Instance();
  const CameraOperator* cameraOperator = hub ? hub->GetCameraOperator() : nullptr;
  return cameraOperator ? cameraOperator->theCamera.Get() : nullptr;
}

void CinematicCamera::TriggerEnter(engine::Collider* other) {
  if (!other || other->GetGameObject()->GetLayer() != Layers::VantuSphere) return;
  engine::Camera* game = GetGameCamera();
  engine::Camera* camera = theCamera.Get();
  // Both cameras are needed, so this returns before anything is changed.
  if (!game || !camera) return;

  camera->CopyFrom(*game);
  camera->SetEnabled(true);
  engine::Transform* rig = camera->GetTransform();
  const engine::Transform* from = game->GetTransform();
  // Starts from the game camera's exact pose, so the view does not jump at the switch.
  rig->SetPositionAndRotation(from->GetPosition(), from->GetRotation());

  // Tweens left from an earlier entry would go on writing to the same transform as the new ones.
  tweenMove.Kill();
  tweenRotate.Kill();
  tweenMove = engine::Tweens::Move(rig, camPosition, moveDuration).SetEase(moveEase);
  // Runs beside the move with its own duration: with a move of 2 s and a turn of 1 s, the camera
  // faces its final way halfway through the time. The lambdas hold a raw pointer to the transform,
  // so the link ends the tween with its object.
  tweenRotate =
      engine::Tweens::To([rig] { return rig->GetRotation(); },
                         [rig](const engine::Quaternion& value) { rig->SetRotation(value); },
                         camRotation, rotateDuration)
          .SetEase(rotateEase)
          .SetTarget(rig)
          .SetLink(rig->GetGameObject());
}

}  // namespace game
