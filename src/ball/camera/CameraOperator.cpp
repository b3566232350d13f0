/*
 * Drives the camera rig from one active pose provider. Init finds or adds the providers on the
 * rig, hands out the ball and starts the chase camera; the ChangeMode overloads swap the active
 * provider, and LateUpdate writes its pose to the rig. The shake runs beside this as a routine
 * that moves only the camera's local position. The current mode and the active provider are
 * separate state: a mode without a provider changes the first and leaves the second. Init must
 * precede any switch, since ProviderFor reads the fields it fills.
 */
#include "src/ball/camera/CameraOperator.h"

#include <cmath>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/camera/BallsCollectionCameraPoseProvider.h"
#include "src/ball/camera/BallsProgressionCameraPoseProvider.h"
#include "src/ball/camera/CameraCycleKeyBinding.h"
#include "src/ball/camera/CameraModes.h"
#include "src/ball/camera/FreeLookPoseProvider.h"
#include "src/ball/camera/GameCameraPoseProvider.h"
#include "src/ball/camera/GameCameraRacesSGPoseProvider.h"
#include "src/ball/camera/GameFinishCameraPoseProvider.h"
#include "src/ball/camera/GameFinishPortalsCameraPoseProvider.h"
#include "src/ball/camera/GameFinishRacesCameraPoseProvider.h"
#include "src/ball/camera/GameStartCameraPoseProvider.h"
#include "src/ball/camera/GameStartRacesCameraPoseProvider.h"
#include "src/ball/camera/GameStartRacesSGCameraPoseProvider.h"
#include "src/ball/camera/GameTutorialCameraPoseProvider.h"
#include "src/ball/camera/GarageCameraPoseProvider.h"
#include "src/ball/camera/GateCameraPoseProvider.h"
#include "src/ball/camera/GateFinishCameraPoseProvider.h"
#include "src/ball/camera/HardSectionFinishCameraPoseProvider.h"
#include "src/ball/camera/MenuCameraPoseProvider.h"
#include "src/ball/camera/PVPEnterCameraPoseProvider.h"
#include "src/ball/camera/PVPGoalCameraPoseProvider.h"
#include "src/ball/camera/PVPStartCameraPoseProvider.h"
#include "src/ball/camera/RoulleteCameraPoseProvider.h"
#include "src/ball/camera/VantuMouseOrbitPoseProvider.h"
#include "src/ball/camera/WorldsCameraPoseProvider.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/ObjectExtensions.h"

namespace game {

using engine::Vec3;
using engine::Vector3;

namespace {

// The component of exactly that class: a subclass on the rig is another mode's provider.
template <class T>
T* GetOrAddExact(engine::GameObject& rig) {
  for (T* found : rig.GetComponents<T>()) {
    if (typeid(*found) == typeid(T)) return found;
  }
  return rig.AddComponent<T>();
}

// The ball goes in before Init, because the chase provider's Init ends in a Reset that reads the
// ball's position.
template <class T>
void SetUp(engine::GameObject& rig, engine::Ref<T>& field, VantuTarget* ball) {
  T* provider = GetOrAddExact<T>(rig);
  field = provider;
  provider->vantuTarget = ball;
  provider->Init();
}

// The interface is not itself a component, so the cast crosses to that side of the object. Null
// fails the cast and is passed over.
void SetProviderEnabled(ICameraPoseProvider* provider, bool enabled) {
  if (auto* component = dynamic_cast<engine::Component*>(provider)) component->SetEnabled(enabled);
}

}  // namespace

std::string CameraOperator::ModeName(Mode mode) {
  const std::string_view name = CameraModes::Name(mode);
  return name.empty() ? std::to_string(static_cast<int>(mode)) : std::string(name);
}

// The providers that ProviderFor yields are switched off before the chase one is switched on, so
// one the rig already carried enabled does not run beside it.
void CameraOperator::Init() {
  InitPoseProviders();
  engine::GameObject& rig = *GetGameObject();
  ObjectExtensions::GetOrAddComponent_<CameraCycleKeyBinding>(rig);
  for (int value = 0; value < CameraModes::COUNT; ++value) {
    SetProviderEnabled(ProviderFor(static_cast<Mode>(value)), false);
  }
  Activate(gameCameraPoseProvider.Get());
  currentMode = Mode::game;
}

void CameraOperator::InitPoseProviders() {
  engine::GameObject& rig = *GetGameObject();
  VantuTarget* ball = vantuTarget.Get();
  SetUp(rig, gameCameraPoseProvider, ball);
  SetUp(rig, gameCameraRacesSGPoseProvider, ball);
  SetUp(rig, gameStartCameraPoseProvider, ball);
  SetUp(rig, gameTutorialCameraPoseProvider, ball);
  SetUp(rig, gameStartRacesCameraPoseProvider, ball);
  SetUp(rig, gameStartRacesSGCameraPoseProvider, ball);
  SetUp(rig, hardSectionFinishCameraPoseProvider, ball);
  SetUp(rig, menuCameraPoseProvider, ball);
  SetUp(rig, gateCameraPoseProvider, ball);
  SetUp(rig, garageCameraPoseProvider, ball);
  SetUp(rig, worldsCameraPoseProvider, ball);
  SetUp(rig, ballsCollectionCameraPoseProvider, ball);
  SetUp(rig, ballsProgressionCameraPoseProvider, ball);
  SetUp(rig, gateFinishCameraPoseProvider, ball);
  SetUp(rig, gameFinishCameraPoseProvider, ball);
  SetUp(rig, gameFinishPortalsCameraPoseProvider, ball);
  SetUp(rig, gameFinishRacesCameraPoseProvider, ball);
  SetUp(rig, roulleteCameraPoseProvider, ball);
  SetUp(rig, pvpStartCameraPoseProvider, ball);
  SetUp(rig, pvpEnterCameraPoseProvider, ball);
  SetUp(rig, pvpGoalCameraPoseProvider, ball);
  // These two take no Init: free-look reads its angles off the rig when first used, and only the
  // orbit camera needs the ball.
  freeLookPoseProvider = GetOrAddExact<FreeLookPoseProvider>(rig);
  vantuMouseOrbitPoseProvider = GetOrAddExact<VantuMouseOrbitPoseProvider>(rig);
  vantuMouseOrbitPoseProvider->vantuTarget = ball;
}

// A new mode needs a case here as well as a set-up line; without the case ChangeMode would only
// record the mode and keep the old provider.
ICameraPoseProvider* CameraOperator::ProviderFor(Mode mode) const {
  switch (mode) {
    case Mode::game:
      return gameCameraPoseProvider.Get();
    case Mode::gameRacesSG:
      return gameCameraRacesSGPoseProvider.Get();
    case Mode::gameStart:
      return gameStartCameraPoseProvider.Get();
    case Mode::gameTutorial:
      return gameTutorialCameraPoseProvider.Get();
    case Mode::gameStartRaces:
      return gameStartRacesCameraPoseProvider.Get();
    case Mode::gameStartRacesSG:
      return gameStartRacesSGCameraPoseProvider.Get();
    case Mode::menu:
      return menuCameraPoseProvider.Get();
    case Mode::garage:
      return garageCameraPoseProvider.Get();
    case Mode::worlds:
      return worldsCameraPoseProvider.Get();
    case Mode::ballsCollection:
      return ballsCollectionCameraPoseProvider.Get();
    case Mode::ballsProgression:
      return ballsProgressionCameraPoseProvider.Get();
    case Mode::gate:
      return gateCameraPoseProvider.Get();
    case Mode::gateFinish:
      return gateFinishCameraPoseProvider.Get();
    case Mode::gameFinish:
      return nullptr;
    case Mode::gameFinishPortals:
      return gameFinishPortalsCameraPoseProvider.Get();
    case Mode::gameFinishRaces:
      return gameFinishRacesCameraPoseProvider.Get();
    case Mode::roullete:
      return roulleteCameraPoseProvider.Get();
    case Mode::pvpStart:
      return pvpStartCameraPoseProvider.Get();
    case Mode::pvpEnter:
      return pvpEnterCameraPoseProvider.Get();
    case Mode::pvpGoal:
      return pvpGoalCameraPoseProvider.Get();
    case Mode::hardSectionFinish:
      return hardSectionFinishCameraPoseProvider.Get();
    case Mode::freelook:
      return freeLookPoseProvider.Get();
    case Mode::mouseorbit:
      return vantuMouseOrbitPoseProvider.Get();
  }
  return nullptr;
}

// The raw pointer cannot tell that its object is gone, so the component reference is tested first;
// a destroyed provider then reads as none.
ICameraPoseProvider* CameraOperator::GetPoseProvider() const {
  return poseProviderComponent ? poseProvider : nullptr;
}

// Leaves the earlier provider enabled and currentMode untouched; the caller switches the one off
// first and sets the other afterwards.
void CameraOperator::Activate(ICameraPoseProvider* provider) {
  poseProvider = provider;
  poseProviderComponent = dynamic_cast<engine::Component*>(provider);
  SetProviderEnabled(provider, true);
}

// The hand-over reads currentMode as the mode being left, so that is updated last. State is copied
// before the new provider is enabled, so its first pose already starts from it.
void CameraOperator::ChangeMode(Mode mode) {
  engine::Log::Info("[CameraOperator.ChangeMode] mode: " + ModeName(mode));
  ICameraPoseProvider* previous = GetPoseProvider();
  SetProviderEnabled(previous, false);
  if (engine::Camera* camera = theCamera.Get()) camera->GetGameObject()->SetActive(true);

  ICameraPoseProvider* next = ProviderFor(mode);
  // With nowhere to go, the provider just disabled is enabled again and the view carries on under
  // the new mode value. For gameFinish, Reset then does nothing, as it goes by currentMode.
  if (mode == Mode::gameFinish || !CameraModes::IsDefined(mode) || !next) {
    SetProviderEnabled(previous, true);
    currentMode = mode;
    return;
  }

  if (auto* receiver = dynamic_cast<GameCameraPoseProvider*>(next)) {
    const GameCameraPoseProvider* source = nullptr;
    switch (CameraModes::HandOverFor(mode, currentMode)) {
      case CameraModes::HandOver::fromPrevious:
        // Null when the mode being left has no provider, as after gameFinish, or one outside the
        // chase family; nothing is copied then.
        source = dynamic_cast<const GameCameraPoseProvider*>(ProviderFor(currentMode));
        break;
      case CameraModes::HandOver::fromChase:
        source = gameCameraPoseProvider.Get();
        break;
      case CameraModes::HandOver::none:
        break;
    }
    if (source) receiver->SyncWithGamePoseProvider(*source);
  }
  Activate(next);
  currentMode = mode;
}

// Goes by the active provider, not by currentMode, so the cycle also works while gameFinish has
// left the chase camera running. No state is copied from one camera to the next.
void CameraOperator::ChangeMode() {
  ICameraPoseProvider* active = GetPoseProvider();
  if (!active) return;
  ICameraPoseProvider* next = nullptr;
  Mode mode = currentMode;
  // The casts compare both sides as interface pointers, whose address can differ from that of the
  // full object. An empty field gives null and cannot match, since active is not null.
  if (active == static_cast<ICameraPoseProvider*>(gameCameraPoseProvider.Get())) {
    next = freeLookPoseProvider.Get();
    mode = Mode::freelook;
  } else if (active == static_cast<ICameraPoseProvider*>(freeLookPoseProvider.Get())) {
    next = vantuMouseOrbitPoseProvider.Get();
    mode = Mode::mouseorbit;
  } else if (active == static_cast<ICameraPoseProvider*>(vantuMouseOrbitPoseProvider.Get())) {
    next = gameCameraPoseProvider.Get();
    mode = Mode::game;
  }
  if (!next) return;
  SetProviderEnabled(active, false);
  Activate(next);
  currentMode = mode;
}

bool CameraOperator::ChangeMode(std::string_view modeName) {
  const std::optional<Mode> mode = CameraModes::FromName(modeName);
  if (!mode) {
    engine::Log::Error("[CameraOperator] no camera mode is named \"" + std::string(modeName) +
                       "\"");
    return false;
  }
  ChangeMode(*mode);
  return true;
}

// The null test comes first because a missing provider would otherwise equal an empty field and
// count as a developer camera.
bool CameraOperator::RestrictPlayerControl() const {
  const ICameraPoseProvider* active = GetPoseProvider();
  return active &&
         (active == freeLookPoseProvider.Get() || active == vantuMouseOrbitPoseProvider.Get());
}

// The provider's own Reset runs first, since the other order would lose the yaw and the offset set
// here. A pose facing +x gives a yaw of 90, which puts the camera on its -x side. Only the current
// numbers are set; the next frame works out the destination.
void CameraOperator::Reset(const OrientedPoint& positionAndOrientation,
                           float cameraStartDistanceOffset) {
  if (currentMode != Mode::game && currentMode != Mode::menu && currentMode != Mode::gate) return;
  ICameraPoseProvider* active = GetPoseProvider();
  if (!active) return;
  active->Reset();
  auto* chase = dynamic_cast<GameCameraPoseProvider*>(active);
  if (!chase) return;
  GameCameraProps props;
  // The next pose takes the destination's target.
  props.targetPosition = Vec3::ZERO;
  props.distance = GameConfig::CAMERA_DISTANCE() + cameraStartDistanceOffset;
  props.angleHorizontal = GameCameraPoseProvider::HorizontalAngle(positionAndOrientation.forward());
  props.angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL();
  props.verticalOffset = GameConfig::CAMERA_VERTICAL_OFFSET;
  chase->SetCurrentProps(props);
}

void CameraOperator::SetCameraPaths(const std::vector<PointsPath>& paths) {
  if (GameCameraPoseProvider* chase = gameCameraPoseProvider.Get()) chase->cameraPaths = paths;
}

// Call it after Init, which gives these two the operator's own vantuTarget again; that field is
// not changed here.
void CameraOperator::SetVantuTarget(VantuTarget* target) {
  if (GameCameraPoseProvider* chase = gameCameraPoseProvider.Get()) chase->vantuTarget = target;
  if (VantuMouseOrbitPoseProvider* orbit = vantuMouseOrbitPoseProvider.Get()) {
    orbit->vantuTarget = target;
  }
}

GameTutorialCameraPoseProvider* CameraOperator::GetGameTutorialCameraPoseProvider() const {
  return gameTutorialCameraPoseProvider.Get();
}

// Asking a chase camera for its pose also advances its easing by one frame, so the pose is fetched
// once here and used for both position and rotation.
void CameraOperator::LateUpdate() {
  if (!isActive) return;
  ICameraPoseProvider* active = GetPoseProvider();
  if (!active) return;
  const OrientedPoint pose = active->GetPose();
  transform()->SetPositionAndRotation(pose.position, pose.rotation);
}

// Without this a shake cut short would leave the camera off centre and the shaking flag set, and
// Shake would refuse each later call.
void CameraOperator::OnDisable() { StopShake(); }

// Each provider field needs its line here; one left out would keep pointing at the template's
// provider in a copy.
void CameraOperator::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(theCamera);
  map.Remap(vantuTarget);
  map.Remap(gameCameraPoseProvider);
  map.Remap(gameCameraRacesSGPoseProvider);
  map.Remap(menuCameraPoseProvider);
  map.Remap(gameStartCameraPoseProvider);
  map.Remap(gameTutorialCameraPoseProvider);
  map.Remap(gameStartRacesCameraPoseProvider);
  map.Remap(gameStartRacesSGCameraPoseProvider);
  map.Remap(gateCameraPoseProvider);
  map.Remap(worldsCameraPoseProvider);
  map.Remap(garageCameraPoseProvider);
  map.Remap(ballsCollectionCameraPoseProvider);
  map.Remap(ballsProgressionCameraPoseProvider);
  map.Remap(gateFinishCameraPoseProvider);
  map.Remap(gameFinishCameraPoseProvider);
  map.Remap(gameFinishPortalsCameraPoseProvider);
  map.Remap(gameFinishRacesCameraPoseProvider);
  map.Remap(hardSectionFinishCameraPoseProvider);
  map.Remap(roulleteCameraPoseProvider);
  map.Remap(pvpStartCameraPoseProvider);
  map.Remap(pvpEnterCameraPoseProvider);
  map.Remap(pvpGoalCameraPoseProvider);
  map.Remap(freeLookPoseProvider);
  map.Remap(vantuMouseOrbitPoseProvider);
}

void CameraOperator::Shake(float shakeDuration, float shakeMagnitude) {
  if (shaking) return;
  // The negated test also catches NaN, which fails every comparison. An infinite duration would
  // never end the loop in ShakeCo. A zero or negative magnitude is let through.
  if (!(shakeDuration > 0) || !std::isfinite(shakeDuration) || !std::isfinite(shakeMagnitude)) {
    engine::Log::Warning("[CameraOperator] a shake of " + std::to_string(shakeDuration) +
                         " s and " + std::to_string(shakeMagnitude) + " m is ignored");
    return;
  }
  // Set before the start, because the routine's loop ends as soon as it finds this false.
  shaking = true;
  shakeRoutine = StartRoutine(ShakeCo(shakeDuration, shakeMagnitude));
}

void CameraOperator::StopShake() {
  StopRoutine(shakeRoutine);
  shakeRoutine = {};
  SetShakeOffset(Vec3::ZERO);
  shaking = false;
}

engine::Routine CameraOperator::ShakeCo(float duration, float magnitude) {
  float elapsed = 0;
  // In a 2 s shake, t is -1 after 1 s (full strength), 0.5 after 1.75 s (half) and 1 at the end
  // (none). The last frame may overshoot the duration; fmin then keeps the strength from turning
  // negative.
  while (elapsed < duration && shaking) {
    elapsed += engine::Time::DeltaTime();
    // Full strength for three quarters of the duration, then a linear fade to nothing.
    const float t = elapsed / duration * 4 - 3;
    const float damping = t < 0 ? 1 : 1 - std::fmin(t, 1.0f);
    // Each draw is stretched from 0..1 to -1..1: 0.75 at a magnitude of 0.2 m shifts the camera
    // 0.1 m before damping.
    const float r1 = engine::Random::Value();
    const float r2 = engine::Random::Value();
    SetShakeOffset(
        Vector3((2 * r1 - 1) * magnitude * damping, (2 * r2 - 1) * magnitude * damping, 0));
    co_await engine::NextFrame{};
  }
  SetShakeOffset(Vec3::ZERO);
  shaking = false;
  shakeRoutine = {};
}

void CameraOperator::SetShakeOffset(const Vector3& offset) {
  if (engine::Camera* camera = theCamera.Get()) camera->GetTransform()->SetLocalPosition(offset);
}

// The position is the camera's own and so includes the shake. A chase yaw can lie outside 0 to
// 360: on its way from 350 to 10 it is held as -10.
CameraOperator::View CameraOperator::GetView() const {
  View view;
  view.mode = ModeName(currentMode);
  const engine::Transform* rig = GetTransform();
  const engine::Camera* camera = theCamera.Get();
  view.position = camera ? camera->GetTransform()->GetPosition() : rig->GetPosition();
  const ICameraPoseProvider* active = GetPoseProvider();
  if (const auto* chase = dynamic_cast<const GameCameraPoseProvider*>(active)) {
    view.yaw = chase->current.angleHorizontal;
    view.pitch = chase->current.angleVertical;
    view.distance = chase->current.distance;
    return view;
  }
  // The developer cameras keep no such numbers: read them off the view.
  const Vector3 forward = rig->Forward();
  view.yaw = GameCameraPoseProvider::HorizontalAngle(forward);
  // Negated so that looking down is positive: a forward y of -0.5 gives 30. The clamp keeps a
  // rounding excess from making asin return NaN.
  view.pitch = std::asin(engine::Mathf::Clamp(-forward.y, -1.0f, 1.0f)) * engine::Mathf::RAD2DEG;
  if (const auto* orbit = dynamic_cast<const VantuMouseOrbitPoseProvider*>(active)) {
    view.distance = orbit->distance;
  }
  return view;
}

}  // namespace game
