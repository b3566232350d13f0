/*
 * Locks and hides the cursor at start if asked, and builds a pose from the position and forward
 * that a derived camera supplies. Start clears allowDispatch, so a derived Start that turns it on
 * must call this one first.
 */
#include "src/ball/camera/MousePoseProvider.h"

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/math/Quat.h"

namespace game {

void MousePoseProvider::Start() {
  allowDispatch = false;
  cameraRig = GetGameObject();
  engine::Cursor::SetLockState(lockCursor ? engine::CursorLockMode::Locked
                                          : engine::CursorLockMode::None);
  engine::Cursor::SetVisible(!lockCursor);
}

engine::Vector3 MousePoseProvider::GetValueFromAxis() const {
  return {engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y"), 0};
}

OrientedPoint MousePoseProvider::PoseFromPositionAndForward() {
  // Position comes before forward because a derived GetForward may work from the position that
  // GetPosition has just stored.
  const engine::Vector3 position = GetPosition();
  OrientedPoint pose(position, engine::Quat::IDENTITY);
  pose.SetForward(GetForward());
  return pose;
}

}  // namespace game
