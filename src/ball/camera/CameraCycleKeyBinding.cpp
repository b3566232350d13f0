/*
 * Polls a key pair, steps the camera operator's mode and then matches the ball's input to it.
 */
#include "src/ball/camera/CameraCycleKeyBinding.h"

#include "engine/input/Input.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/camera/CameraOperator.h"

namespace game {

void CameraCycleKeyBinding::Update() {
  using engine::Input;
  using engine::KeyCode;
  if (!Input::GetKey(KeyCode::LeftShift) || !Input::GetKeyDown(KeyCode::V)) return;
  CameraOperator* cameraOperator = GetComponent<CameraOperator>();
  if (!cameraOperator) return;
  // The mode changes first, because RestrictPlayerControl is then asked about the new mode.
  // Without a ball only the camera switches.
  cameraOperator->ChangeMode();
  const VantuTarget* ball = cameraOperator->vantuTarget.Get();
  if (PhysicalSphere* sphere = ball ? ball->physicalSphere.Get() : nullptr) {
    sphere->allowInput(!cameraOperator->RestrictPlayerControl());
  }
}

}  // namespace game
