/*
 * Sets a badge upright and hands over the operator's camera when shown, then turns the badge by
 * that camera's position.
 */
#include "src/ball/views/SphereDisplayFacing.h"

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "src/ball/camera/CameraOperator.h"

namespace game {

void SphereDisplayFacing::OnShown(engine::Transform& badge,
                                  engine::Ref<engine::Camera>& theCamera) {
  badge.SetRotation(engine::Quat::IDENTITY);
  // Without an operator the caller's camera reference stays as it was.
  if (const CameraOperator* cameraOperator = CameraOperator::Instance()) {
    theCamera = cameraOperator->theCamera;
  }
}

void SphereDisplayFacing::Face(engine::Transform& badge, engine::Canvas* canvas,
                               engine::Camera* theCamera) {
  if (!theCamera) return;
  if (canvas) canvas->worldCamera = theCamera;
  // Points from camera to badge: a camera at the origin and a badge at (0, 0, 5) give +z.
  const engine::Vector3 away = badge.GetPosition() - theCamera->GetTransform()->GetPosition();
  // Closer than about 1e-6 there is no usable direction, so the old rotation stays.
  if (engine::Vec3::SqrMagnitude(away) < 1e-12f) return;
  badge.SetRotation(engine::Quat::LookRotation(away, engine::Vec3::UP));
}

}  // namespace game
