/*
 * Fixes a view under a camera at the depth and screen point asked for, then turns it on every
 * update. The placement is worked out once per SetDetails call, so a changed screen point or view
 * needs a new call.
 */
#include "src/ball/views/VisualSphereUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "src/ball/views/VisualSphereView.h"

namespace game {

void VisualSphereUIController::SetDetails(engine::Camera* camera,
                                          const engine::Vector3& screenPosition,
                                          const engine::Vector3& scale, float camDistance) {
  cam = camera;
  screenPos = screenPosition;
  VisualSphereView* sphereView = view.Get();
  if (!sphereView || !camera) return;
  sphereView->SetLayer(camera->GetGameObject()->GetLayer());
  engine::Transform* t = sphereView->GetTransform();
  t->SetParent(camera->GetTransform(), true);
  // Converted from world to camera space because the view is now the camera's child; it then
  // follows the camera without further work.
  finalPos = camera->GetTransform()->InverseTransformPoint(
      camera->ScreenPointToRay(screenPosition).GetPoint(camDistance));
  finalScale = scale;
  t->SetLocalPosition(finalPos);
  t->SetLocalScale(finalScale);
  t->SetLocalRotation(engine::Quat::IDENTITY);
}

void VisualSphereUIController::SetDetails(engine::Camera* camera,
                                          const engine::Vector3& screenPosition, float scale,
                                          float camDistance) {
  // The vector overload does all the work, including the null checks.
  SetDetails(camera, screenPosition, engine::Vector3(scale), camDistance);
}

void VisualSphereUIController::Update() { TurnView(rotationSpeed); }

}  // namespace game
