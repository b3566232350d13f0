#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/ball/ISphereFallListener.h"
#include "src/foundation/OrientedPoint.h"

namespace engine {
class Collision;
class Rigidbody;
}  // namespace engine

namespace game {
class CameraOperator;
class PhysicalSphere;
}  // namespace game

namespace vantu {

// Drives the demo's player ball and camera the way a play state does through the gameplay hub,
// until the hub lands: the level's top speed and handling, the ball active and steerable at the
// start pose, the camera set up and framing the level start until the first swipe, then chasing
// the ball; shakes on hard knocks; and back to the start pose, camera behind it, whenever the
// fall watcher declares a fall. Like the campaign state on entering a level, it switches the
// idle log on at checkpoint -1.
class DemoRun : public engine::Component, public game::ISphereFallListener {
 public:
  static constexpr std::string_view TYPE_NAME = "DemoRun";

  // How much further back the camera starts after a respawn.
  static constexpr float RESPAWN_CAMERA_OFFSET = 5;

  engine::Ref<game::PhysicalSphere> ball;
  engine::Ref<game::CameraOperator> cameraOperator;
  game::OrientedPoint startPose;
  int falls = 0;

  void Start() override;
  void OnDestroy() override;
  void SphereIsFallingForQuiteSomeTime() override;

 private:
  void OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* body);
};

}  // namespace vantu
