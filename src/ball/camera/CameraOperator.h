#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/MathTypes.h"
#include "src/foundation/CameraOperatorMode.h"
#include "src/foundation/OrientedPoint.h"
#include "src/foundation/PointsPath.h"
#include "src/foundation/Singleton.h"

namespace engine {
class Camera;
class ReferenceMap;
}  // namespace engine

namespace game {

class BallsCollectionCameraPoseProvider;
class BallsProgressionCameraPoseProvider;
class FreeLookPoseProvider;
class GameCameraPoseProvider;
class GameCameraRacesSGPoseProvider;
class GameFinishCameraPoseProvider;
class GameFinishPortalsCameraPoseProvider;
class GameFinishRacesCameraPoseProvider;
class GameStartCameraPoseProvider;
class GameStartRacesCameraPoseProvider;
class GameStartRacesSGCameraPoseProvider;
class GameTutorialCameraPoseProvider;
class GarageCameraPoseProvider;
class GateCameraPoseProvider;
class GateFinishCameraPoseProvider;
class HardSectionFinishCameraPoseProvider;
class ICameraPoseProvider;
class MenuCameraPoseProvider;
class PVPEnterCameraPoseProvider;
class PVPGoalCameraPoseProvider;
class PVPStartCameraPoseProvider;
class RoulleteCameraPoseProvider;
class VantuMouseOrbitPoseProvider;
class VantuTarget;
class WorldsCameraPoseProvider;

// The one owner of the game camera. Its object is the camera rig; the camera sits on a child
// whose local position carries the shake. One pose provider per mode lives on the rig, and
// exactly one of them is active (enabled) at a time. Late in every frame, while active, the
// operator puts the rig where the active provider says. Nothing else moves the camera: others
// switch its mode, reset it behind a pose, hand it the level's camera paths, shake it, and read
// `theCamera`.
//
// Set up once by the gameplay hub: the scene links `theCamera` and `vantuTarget`, then `Init`,
// `SetVantuTarget` and `SetActive`.
class CameraOperator : public Singleton<CameraOperator> {
 public:
  static constexpr std::string_view TYPE_NAME = "CameraOperator";

  using Mode = CameraOperatorMode;

  // What a run's report shows of the camera.
  struct View {
    // The current mode's name (its number outside the enumeration).
    std::string mode;
    // The camera's world position.
    engine::Vector3 position{0, 0, 0};
    // The active provider's current numbers: degrees and metres. The developer cameras report
    // the yaw and pitch of their view and their orbit distance (0 for free-look).
    float yaw = 0;
    float pitch = 0;
    float distance = 0;
  };

  engine::Ref<engine::Camera> theCamera;
  engine::Ref<VantuTarget> vantuTarget;

  engine::Ref<GameCameraPoseProvider> gameCameraPoseProvider;
  engine::Ref<GameCameraRacesSGPoseProvider> gameCameraRacesSGPoseProvider;
  engine::Ref<MenuCameraPoseProvider> menuCameraPoseProvider;
  engine::Ref<GameStartCameraPoseProvider> gameStartCameraPoseProvider;
  engine::Ref<GameTutorialCameraPoseProvider> gameTutorialCameraPoseProvider;
  engine::Ref<GameStartRacesCameraPoseProvider> gameStartRacesCameraPoseProvider;
  engine::Ref<GameStartRacesSGCameraPoseProvider> gameStartRacesSGCameraPoseProvider;
  engine::Ref<GateCameraPoseProvider> gateCameraPoseProvider;
  engine::Ref<WorldsCameraPoseProvider> worldsCameraPoseProvider;
  engine::Ref<GarageCameraPoseProvider> garageCameraPoseProvider;
  engine::Ref<BallsCollectionCameraPoseProvider> ballsCollectionCameraPoseProvider;
  engine::Ref<BallsProgressionCameraPoseProvider> ballsProgressionCameraPoseProvider;
  engine::Ref<GateFinishCameraPoseProvider> gateFinishCameraPoseProvider;
  engine::Ref<GameFinishCameraPoseProvider> gameFinishCameraPoseProvider;
  engine::Ref<GameFinishPortalsCameraPoseProvider> gameFinishPortalsCameraPoseProvider;
  engine::Ref<GameFinishRacesCameraPoseProvider> gameFinishRacesCameraPoseProvider;
  engine::Ref<HardSectionFinishCameraPoseProvider> hardSectionFinishCameraPoseProvider;
  engine::Ref<RoulleteCameraPoseProvider> roulleteCameraPoseProvider;
  engine::Ref<PVPStartCameraPoseProvider> pvpStartCameraPoseProvider;
  engine::Ref<PVPEnterCameraPoseProvider> pvpEnterCameraPoseProvider;
  engine::Ref<PVPGoalCameraPoseProvider> pvpGoalCameraPoseProvider;
  engine::Ref<FreeLookPoseProvider> freeLookPoseProvider;
  engine::Ref<VantuMouseOrbitPoseProvider> vantuMouseOrbitPoseProvider;

  // While false the operator leaves the camera where it is.
  bool isActive = false;
  Mode currentMode = Mode::game;
  bool shaking = false;
  engine::RoutineHandle shakeRoutine;

  void LateUpdate() override;
  void OnDisable() override;
  // A copy (an instance of a template) follows its own camera and providers.
  void RemapReferences(const engine::ReferenceMap& map) override;

  // The providers, then the chase provider active (the only one enabled) in mode `game`; also
  // the developer camera cycle's key binding.
  void Init();
  // Finds each provider on the rig or adds it, in a fixed order, gives it the ball and sets it up.
  void InitPoseProviders();
  // Logs the mode, then switches to its provider with the mode's hand-over. `gameFinish` and
  // values outside the enumeration keep the active provider and only record the value.
  void ChangeMode(Mode mode);
  // The developer camera cycle: chase, free-look, orbit, chase; nothing from any other camera.
  void ChangeMode();
  // By the name as `ModeName` gives it, as a developer would; false (logged) for an unknown name.
  bool ChangeMode(std::string_view modeName);
  // A developer camera is active: the player's ball should not be steered.
  bool RestrictPlayerControl() const;
  // Puts the chase-family camera behind the pose, the configured distance plus the offset away.
  // Only in `game`, `menu` and `gate`.
  void Reset(const OrientedPoint& positionAndOrientation, float cameraStartDistanceOffset);
  void SetCameraPaths(const std::vector<PointsPath>& paths);
  // The ball followed by the chase and orbit providers; the others keep the one of the set-up.
  void SetVantuTarget(VantuTarget* target);
  void SetActive(bool active) { isActive = active; }
  // Seconds and metres. Ignored while a shake runs, and for a duration that is not positive or
  // a magnitude that is not a finite number (logged).
  void Shake(float shakeDuration, float shakeMagnitude);
  void StopShake();
  GameTutorialCameraPoseProvider* GetGameTutorialCameraPoseProvider() const;

  ICameraPoseProvider* GetPoseProvider() const;
  // The provider of a mode; none for `gameFinish` and values outside the enumeration.
  ICameraPoseProvider* ProviderFor(Mode mode) const;
  View GetView() const;

  static std::string ModeName(Mode mode);

 private:
  void Activate(ICameraPoseProvider* provider);
  engine::Routine ShakeCo(float duration, float magnitude);
  void SetShakeOffset(const engine::Vector3& offset);

  // The active provider and the component it is, which says whether it still exists.
  ICameraPoseProvider* poseProvider = nullptr;
  engine::Ref<engine::Component> poseProviderComponent;
};

}  // namespace game
