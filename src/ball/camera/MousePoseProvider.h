#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "src/foundation/CustomBehaviour.h"
#include "src/foundation/OrientedPoint.h"

namespace game {

// Base of the developer cameras steered with the mouse (and, for the free-look camera, the
// keyboard). A camera is placed at its position, looking along its forward.
class MousePoseProvider : public CustomBehaviour {
 public:
  // The object that carries the camera rig: the provider's own.
  engine::Ref<engine::GameObject> cameraRig;
  float lookSensitivityX = 10;
  float lookSensitivityY = 10;
  // The camera reacts to the mouse.
  bool allowDispatch = false;
  bool lockCursor = false;

  void Start() override;

  // This frame's ("Mouse X", "Mouse Y", 0).
  virtual engine::Vector3 GetValueFromAxis() const;
  virtual engine::Vector3 GetPosition() = 0;
  virtual engine::Vector3 GetForward() = 0;

 protected:
  // The position with the identity rotation turned to look along the forward.
  OrientedPoint PoseFromPositionAndForward();
};

}  // namespace game
