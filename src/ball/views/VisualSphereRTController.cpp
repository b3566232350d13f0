/*
 * Puts the view straight ahead of a camera, on that camera's layer, and turns it on every update.
 */
#include "src/ball/views/VisualSphereRTController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "src/ball/views/VisualSphereView.h"

namespace game {

void VisualSphereRTController::SetDetails(engine::Camera* camera) {
  cam = camera;
  VisualSphereView* sphereView = view.Get();
  // The camera is kept even without a view, but nothing is placed then, so the view has to be set
  // first.
  if (!sphereView || !camera) return;
  sphereView->SetLayer(camera->GetGameObject()->GetLayer());
  engine::Transform* t = sphereView->GetTransform();
  t->SetParent(camera->GetTransform(), true);
  t->SetLocalPosition(engine::Vector3(0, 0, CAMERA_DISTANCE));
  t->SetLocalScale(engine::Vec3::ONE);
  t->SetLocalRotation(engine::Quat::IDENTITY);
}

void VisualSphereRTController::Update() { TurnView(rotationSpeed); }

}  // namespace game
