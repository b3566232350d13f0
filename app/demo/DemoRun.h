#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/ball/ISphereFallListener.h"
#include "src/foundation/OrientedPoint.h"

namespace game {
class PhysicalSphere;
}

namespace vantu {

// Drives the demo's player ball the way a play state does through the gameplay hub, until the
// hub lands: the level's top speed and handling, the ball active and steerable at the start
// pose, and back to that pose whenever the fall watcher declares a fall. Like the campaign state
// on entering a level, it switches the idle log on at checkpoint -1.
class DemoRun : public engine::Component, public game::ISphereFallListener {
 public:
  static constexpr std::string_view TYPE_NAME = "DemoRun";

  engine::Ref<game::PhysicalSphere> ball;
  game::OrientedPoint startPose;
  int falls = 0;

  void Start() override;
  void OnDestroy() override;
  void SphereIsFallingForQuiteSomeTime() override;
};

}  // namespace vantu
