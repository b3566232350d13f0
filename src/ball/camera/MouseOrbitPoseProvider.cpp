/*
 * Keeps the orbit in a helper transform, so mouse turns accumulate there from frame to frame while
 * the target itself is never moved. Start creates the helper and SetTarget places it; GetPosition
 * then turns it about the target and GetForward aims it back.
 */
#include "src/ball/camera/MouseOrbitPoseProvider.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace game {

using engine::Vector3;

void MouseOrbitPoseProvider::Start() {
  MousePoseProvider::Start();
  internalTransform =
      engine::GameObject::Create("TransformRuntimeCreatedObject", GetGameObject()->GetScene())
          ->GetTransform();
  // Repeated now that the helper exists, since an earlier SetTarget could only store the target.
  SetTarget(target.Get());
}

void MouseOrbitPoseProvider::OnEnable() {
  // Before Start there is no helper to place; later enables reset the orbit behind the target.
  if (target && internalTransform) SetTarget(target.Get());
}

void MouseOrbitPoseProvider::OnDestroy() {
  if (engine::Transform* orbit = internalTransform.Get()) engine::Destroy(orbit->GetGameObject());
}

OrientedPoint MouseOrbitPoseProvider::GetPose() {
  // Nothing to circle yet: hold the rig where it is.
  if (!target || !internalTransform) return OrientedPoint(*transform());
  return PoseFromPositionAndForward();
}

void MouseOrbitPoseProvider::SetTarget(engine::Transform* newTarget) {
  if (!newTarget) return;
  target = newTarget;
  if (engine::Transform* orbit = internalTransform.Get()) {
    const Vector3 forward = newTarget->Forward();
    // With distance 5, a target at the origin facing +z puts the orbit at (0, 0, -5).
    orbit->SetPositionAndRotation(newTarget->GetPosition() - forward * distance,
                                  engine::Quat::LookRotation(forward));
  }
  allowDispatch = true;
}

// Needs both links set, which GetPose checks first.
Vector3 MouseOrbitPoseProvider::GetPosition() {
  engine::Transform* orbit = internalTransform.Get();
  const Vector3 axes = GetValueFromAxis();
  const Vector3 centre = target->GetPosition();
  orbit->RotateAround(centre, engine::Vec3::UP, axes.x * lookSensitivityY);
  // The right axis is read after the first turn, so the tilt follows the new heading.
  orbit->RotateAround(centre, orbit->Right(), -(axes.y * lookSensitivityX));
  return orbit->GetPosition();
}

Vector3 MouseOrbitPoseProvider::GetForward() {
  engine::Transform* orbit = internalTransform.Get();
  orbit->LookAt(*target);
  return orbit->Forward();
}

}  // namespace game
