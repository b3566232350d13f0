#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/foundation/OrientedPoint.h"

namespace engine {
class Collision;
class Rigidbody;
}  // namespace engine

namespace game {
class Gameplay;
class SoundController;
class VisualSphereView;
}  // namespace game

namespace vantu {

// Drives the demo's player ball and camera through the gameplay hub the way a play state does:
// once the hub has loaded, the level's top speed and handling, the ball active and steerable at
// the start pose, the camera chasing it; shakes on hard knocks; and back to the start pose, camera
// behind it, whenever the hub reports a fall. The ball wears the run's current ball view, as the
// start-up gives it, and a new one as soon as it changes. Like the campaign state on entering a
// level, it switches the idle log on at checkpoint -1. The sound controller hears the run as a
// play state tells it: the start (also once the controller appears after the run began), the fall
// and the start again after the respawn, and the knocks above the shake's threshold.
class DemoRun : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "DemoRun";

  // How much further back the camera starts after a respawn.
  static constexpr float RESPAWN_CAMERA_OFFSET = 5;
  // A knock harder than a roll over a seam: heard, and felt in the camera.
  static constexpr float KNOCK_INTENSITY = 0.02f;

  engine::Ref<game::Gameplay> gameplay;
  game::OrientedPoint startPose;
  // The run's current ball view; none until the start-up has made it.
  std::function<game::VisualSphereView*()> currentView;
  // The run's sound controller; none until the start-up has made it.
  std::function<game::SoundController*()> soundController;
  int falls = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The view the ball wears now.
  game::VisualSphereView* ShownView() const { return shownView.Get(); }

 private:
  void BeginRun();
  void OnSphereDeath();
  void OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* body);
  void Wear(game::VisualSphereView* view);
  game::SoundController* Sounds() const;

  engine::Ref<game::VisualSphereView> shownView;
  // The controller told of the running ball.
  engine::Ref<game::SoundController> toldSounds;
  bool running = false;
};

}  // namespace vantu
