/*
 * Turns mouse and key input into a free-flying pose. The angles are accumulated in xAngle and
 * yAngle, while the position is not stored but read from the rig and stepped on. The angles must
 * therefore be taken from the rig before the first pose; Start and GetPose both see to it, with
 * allowDispatch as the mark that it is done.
 */
#include "src/ball/camera/FreeLookPoseProvider.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace game {

using engine::Input;
using engine::KeyCode;
using engine::Vector3;

void FreeLookPoseProvider::Start() {
  MousePoseProvider::Start();
  TakeAnglesFromRig();
  allowDispatch = true;
}

void FreeLookPoseProvider::OnEnable() { LookAtInitialTarget(); }

OrientedPoint FreeLookPoseProvider::GetPose() {
  // Switched to during this frame's updates, the camera is placed before it starts: take the
  // view it has now rather than look along +z.
  if (!allowDispatch) {
    TakeAnglesFromRig();
    allowDispatch = true;
  }
  return PoseFromPositionAndForward();
}

Vector3 FreeLookPoseProvider::GetForward() {
  const Vector3 axes = GetValueFromAxis();
  // Positive pitch looks down, so a positive vertical axis is subtracted. The limit keeps the view
  // off the vertical, where yaw would turn into roll.
  xAngle = engine::Mathf::Clamp(xAngle - axes.y * lookSensitivityX, -PITCH_LIMIT, PITCH_LIMIT);
  yAngle += axes.x * lookSensitivityY;
  return engine::Quat::Euler(xAngle, yAngle, 0) * engine::Vec3::FORWARD;
}

Vector3 FreeLookPoseProvider::GetPosition() {
  const engine::Transform* rig = Rig();
  Vector3 position = rig->GetPosition();
  if (Input::GetKeyDown(KeyCode::LeftShift)) shiftIsDown = true;
  if (Input::GetKeyUp(KeyCode::LeftShift)) shiftIsDown = false;
  const float step = (shiftIsDown ? shiftPositionChangeSpeed : normalPositionChangeSpeed) *
                     engine::Time::DeltaTime();
  // Steps add up: W with D moves about 1.41 steps, W with S not at all.
  if (Input::GetKey(KeyCode::W)) position += rig->Forward() * step;
  if (Input::GetKey(KeyCode::S)) position -= rig->Forward() * step;
  if (Input::GetKey(KeyCode::D)) position += rig->Right() * step;
  if (Input::GetKey(KeyCode::A)) position -= rig->Right() * step;
  return position;
}

void FreeLookPoseProvider::LookAtInitialTarget() {
  const engine::Transform* target = intialTarget.Get();
  if (!target) return;
  Rig()->LookAt(target->GetPosition());
  TakeAnglesFromRig();
}

void FreeLookPoseProvider::TakeAnglesFromRig() {
  const Vector3 euler = engine::Quat::EulerAngles(Rig()->GetRotation());
  // Without this, a view tilted up by 10 would read as 350 and be clamped to 89 by GetForward.
  xAngle = euler.x > 180 ? euler.x - 360 : euler.x;
  yAngle = euler.y;
}

engine::Transform* FreeLookPoseProvider::Rig() {
  engine::GameObject* rig = cameraRig.Get();
  return rig ? rig->GetTransform() : transform();
}

}  // namespace game
