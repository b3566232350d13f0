#pragma once

#include <string_view>

#include "engine/tween/Tween.h"
#include "src/ball/camera/GameCameraPoseProvider.h"
#include "src/foundation/OrientedPoint.h"

namespace game {

// The end of a hardcore section: the chase view, until a hand-over from play schedules the
// flight. A second of real time later the camera flies over 3 s from the chase view to the
// panorama viewpoint and stays there for as long as the mode lasts. Leaving the mode (disabling
// the provider) ends the wait or the flight.
class HardSectionFinishCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "HardSectionFinishCameraPoseProvider";

  static constexpr float DELAY = 1;
  static constexpr float FLIGHT = 3;

  // Where to fly to, in world space; set by the campaign state before it asks for the mode.
  OrientedPoint panoramaPoint;
  // The pending delay, then the flight.
  engine::Tween ani;
  bool aniRunning = false;
  // The flight's start, end and current camera.
  GameCameraProps props0;
  GameCameraProps props1;
  GameCameraProps props;

  void OnDisable() override;

  void SyncWithGamePoseProvider(const GameCameraPoseProvider& source) override;
  void CalculateDestinationAndLerpFactors() override;

  // From the current destination to a camera looking along the panorama's forward, as far
  // behind a point ahead of the viewpoint as the viewpoint is from the ball.
  void StartAni();
  // The flight's progress, clamped to [0, 1]; every number is blended linearly.
  void SetTransition(float value);
  void StopAni();
};

}  // namespace game
