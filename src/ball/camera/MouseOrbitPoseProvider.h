#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/ball/camera/ICameraPoseProvider.h"
#include "src/ball/camera/MousePoseProvider.h"

namespace game {

// Developer camera that circles a scene transform with the mouse. The camera operator does not
// create it; a scene may place it.
class MouseOrbitPoseProvider : public MousePoseProvider, public ICameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "MouseOrbitPoseProvider";

  engine::Ref<engine::Transform> target;
  float distance = 5;
  // Carries the orbit pose; on an object made at start and destroyed with the provider.
  engine::Ref<engine::Transform> internalTransform;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  OrientedPoint GetPose() override;
  void Reset() override {}
  // Turned about the target by the mouse: across about world up, then up and down about the
  // orbit's own right axis.
  engine::Vector3 GetPosition() override;
  engine::Vector3 GetForward() override;

  // Behind the transform along its forward, facing it; none changes nothing.
  void SetTarget(engine::Transform* newTarget);
};

}  // namespace game
