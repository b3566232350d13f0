#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/views/VisualSphereBaseController.h"
#include "src/foundation/OrientedPoint.h"

namespace engine {
class Camera;
}

namespace game {

class FinishAnimator;
class RewindAnimator;
class SkipAnimator;
class VantuTarget;

// The view of a rolling ball (the player's, an opponent's, a ghost's) on its state record: the
// spin and the turn toward travel in every physics step, position and tilt onto the ground late
// in every frame (the tilt at most 45 degrees a second, except in Sync), the jetpack gauge, and
// the finish, rewind, skip and arrive animations.
class VisualSphereGameController : public VisualSphereBaseController {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereGameController";
  static constexpr float TILT_DEGREES_PER_SECOND = 45;
  static constexpr float ARRIVE_SECONDS = 0.5f;
  static constexpr float ARRIVE_FROM_SCALE = 0.35f;
  // How far in front of the transition camera the arriving view starts.
  static constexpr float ARRIVE_DISTANCE = 10;

  engine::Ref<VantuTarget> vantuTarget;
  engine::Vector3 lookDirection{0, 0, 1};
  // Added to the record's position when placing the view; the arrive animation drives it.
  engine::Vector3 vantuTargetPositionOffset{0, 0, 0};
  PhysicalSphere::PhysicsMode currentPhysicsMode = PhysicalSphere::PhysicsMode::none;
  engine::Ref<RewindAnimator> rewindAnimator;
  engine::Ref<SkipAnimator> skipAnimator;
  engine::Ref<FinishAnimator> finishAnimator;
  engine::Tween tweenArrive;
  engine::Ref<engine::Camera> cam;
  engine::Vector3 fromScale{1, 1, 1};
  engine::Vector3 fromScreenPos{0, 0, 0};

  void Hide() override;
  // The rolling update; every physics step.
  virtual void UpdatePivra();

  void FixedUpdate() override;
  void LateUpdate() override;

  // Links controller and record both ways, then follows the record's physics mode.
  void SetVantuTarget(VantuTarget* target);
  // Shows the jetpack for the jetpack modes.
  void UpdatePhysicsMode();
  // Snaps heading and tilt onto the record at once.
  void Sync();
  void StopAnimations();
  void StartRewindAnimation(const OrientedPoint& destination);
  void StartSkipAnimation(const OrientedPoint& destination);
  void StartFinishAnimation(const OrientedPoint& finishPoint);
  // The view flies from a screen point of the camera onto the ball in 0.5 s, growing from 0.35,
  // drawn on the transition layer until it lands.
  void StartArriveFromAnimation(engine::Camera* camera, const engine::Vector3& screenPosition);
  void SetArriveFromPositionTransition(float v);
  void OnArriveFromCompleted();

  // The heading blend factor: a quarter when the heading lies within a degree of the horizontal,
  // otherwise the squared relative speed, at most a quarter.
  static float HeadingFactor(float headingAngleFromUp, float relativeSpeed);
  // Degrees the tire turns in one physics step.
  static float SpinDegreesPerStep(const engine::Vector3& angularVelocity, int headingDirection);

 private:
  // The tilt that lays the view onto the record's ground normal.
  engine::Quaternion WantedTilt() const;
};

}  // namespace game
