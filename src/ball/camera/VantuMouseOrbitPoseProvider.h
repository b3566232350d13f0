#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "src/ball/camera/ICameraPoseProvider.h"
#include "src/ball/camera/MousePoseProvider.h"
#include "src/foundation/OrientedPoint.h"

namespace game {

class VantuTarget;

// Developer camera that circles the ball with the mouse, `distance` away. It starts behind the
// ball's heading; the angles are in radians, the elevation held below about 81.8 degrees.
class VantuMouseOrbitPoseProvider : public MousePoseProvider, public ICameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "VantuMouseOrbitPoseProvider";

  static constexpr float ELEVATION_LIMIT = 1.4279966f;

  engine::Ref<VantuTarget> vantuTarget;
  float distance = 5;
  // Radians: elevation (positive puts the camera below the ball) and polar angle.
  float xAngle = 0;
  float yAngle = 0;
  // Share of the mouse's look sensitivity turned into radians.
  float adjustmentFactor = 0.1f;
  // The last computed camera pose.
  OrientedPoint orientedPoint = OrientedPoint::zero();

  void Start() override;
  void OnEnable() override;
  void Update() override;

  OrientedPoint GetPose() override;
  void Reset() override {}
  engine::Vector3 GetPosition() override;
  engine::Vector3 GetForward() override;

  // Stores the ball when one is given and puts the camera behind the stored ball.
  void SetTarget(VantuTarget* target);

  // The orbit offset of radius r at elevation e and polar angle p (radians).
  static engine::Vector3 SphericalToCartesian(float radius, float elevation, float polar);
};

}  // namespace game
