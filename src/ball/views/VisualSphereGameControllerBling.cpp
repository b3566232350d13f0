/*
 * Runs the base rolling step first, then turns an inner part of the skin about its own right axis,
 * against the tire.
 */
#include "src/ball/views/VisualSphereGameControllerBling.h"

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/views/VisualSphereViewBling.h"

namespace game {

void VisualSphereGameControllerBling::SetView(VisualSphereView* sphereView) {
  view = sphereView;
  // Null for a view of another type, in which case UpdatePivra does no more than the base step.
  viewBling = dynamic_cast<VisualSphereViewBling*>(sphereView);
}

void VisualSphereGameControllerBling::UpdatePivra() {
  VisualSphereGameController::UpdatePivra();
  const VantuTarget* target = vantuTarget.Get();
  const VisualSphereViewBling* bling = viewBling.Get();
  if (!target || !bling) return;
  engine::Transform* spinPart = bling->spinPart.Get();
  if (!spinPart) return;
  const engine::Vector3& w = target->angularVelocity;
  // The vertical component is left out: w = (3, 9, 4) has a horizontal length of 5 and gives -2.5
  // degrees.
  const float degrees = -0.5f * engine::Vec3::Magnitude(engine::Vector3(w.x, 0, w.z));
  spinPart->SetLocalRotation(spinPart->GetLocalRotation() *
                             engine::Quat::AngleAxis(degrees, engine::Vec3::RIGHT));
}

}  // namespace game
