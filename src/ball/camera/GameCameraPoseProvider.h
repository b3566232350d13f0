#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "src/ball/camera/GameCameraLerpFactors.h"
#include "src/ball/camera/GameCameraProps.h"
#include "src/ball/camera/ICameraPoseProvider.h"
#include "src/foundation/CustomBehaviour.h"
#include "src/foundation/PointsPath.h"

namespace game {

class VantuTarget;

// The chase camera of play and the base of every per-mode camera. It follows one ball record and
// describes the camera by distance, yaw, pitch and vertical offset around a target point. Each
// frame: the air view, the destination and rates (what subclasses change), the current numbers
// eased toward the destination, and the pose built from them. Only the operator's active provider
// computes, once per frame, without allocating.
class GameCameraPoseProvider : public CustomBehaviour, public ICameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "GameCameraPoseProvider";

  engine::Ref<VantuTarget> vantuTarget;
  // The current level's camera paths as the operator handed them; the pose never steers by them.
  std::vector<PointsPath> cameraPaths;
  GameCameraProps current;
  GameCameraProps destination;
  GameCameraLerpFactors lerpFactors;
  bool inAirView = false;
  bool inAirViewAscending = false;
  // Scales the ball's horizontal squared speed into the yaw rate; process-wide tuning.
  static inline float cameraTurnSensitivity = 0.1f;

  // The hand-over: copies the camera state (numbers, rates, air view), not the ball or paths.
  virtual void SyncWithGamePoseProvider(const GameCameraPoseProvider& source);
  OrientedPoint GetPose() override;
  virtual void CalculateDestinationAndLerpFactors();
  // Behind the ball at the configured distance, pitch and offset, yaw 0, air view off; the
  // rates stay.
  void Reset() override;
  // Everything zero, then Reset.
  void Init();
  void SetCurrentProps(const GameCameraProps& props);
  // Destination, rates and easing without a pose.
  void UpdateCurrentValues();
  // Eases the current numbers toward the destination with the frame's scaled delta time.
  void CalculateCurrent();
  bool HaveCameraPaths() const { return !cameraPaths.empty(); }
  // The direction of the nearest camera path at position (the first path on ties); false with a
  // zero direction when no path has a closest point there.
  bool GetDirection(const engine::Vector3& position, engine::Vector3& direction) const;

  // Yaw of a direction: degrees in [0, 360) about world up from +z toward +x; 0 without a
  // horizontal part (a product of lengths below 1e-15).
  static float HorizontalAngle(const engine::Vector3& direction);
  // The camera the numbers describe: `distance` behind the target and 1 m above it in its own
  // frame (yaw applied last), raised by the vertical offset, looking along its forward.
  static OrientedPoint PoseOf(const GameCameraProps& props);

 protected:
  void UpdateAirView();
  void SwitchToAirView();
  void EndAirView();
  // Per-frame smoothing of the look-at point: the destination target moves from the current one
  // toward point by the share k (clamped to [0, 1]).
  void EaseTargetToward(const engine::Vector3& point, float k);
  void SetLerpFactors(float distance, float angleHorizontal, float angleVertical,
                      float verticalOffset);
};

}  // namespace game
