#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/ball/camera/ICameraPoseProvider.h"
#include "src/ball/camera/MousePoseProvider.h"

namespace game {

// Developer free-fly camera: the mouse looks around, W, A, S and D move along the view, Left
// Shift moves faster. It starts from the view the camera had.
class FreeLookPoseProvider : public MousePoseProvider, public ICameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "FreeLookPoseProvider";

  static constexpr float PITCH_LIMIT = 89;

  // Metres per second.
  float normalPositionChangeSpeed = 10;
  float shiftPositionChangeSpeed = 30;
  // Degrees: pitch (positive looking down, held within the limit) and yaw (unbounded).
  float xAngle = 0;
  float yAngle = 0;
  bool shiftIsDown = false;
  // Looked at whenever the camera is enabled, when set.
  engine::Ref<engine::Transform> intialTarget;

  void Start() override;
  void OnEnable() override;

  OrientedPoint GetPose() override;
  void Reset() override {}
  engine::Vector3 GetPosition() override;
  engine::Vector3 GetForward() override;

  void LookAtInitialTarget();

 private:
  // The angles of the rig's rotation; the pitch as a signed angle, so a view tilted up does not
  // read as one tilted almost straight down.
  void TakeAnglesFromRig();
  engine::Transform* Rig();
};

}  // namespace game
