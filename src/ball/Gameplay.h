#pragma once

#include <functional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "src/ball/body/ISphereFallListener.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/foundation/CameraOperatorMode.h"
#include "src/foundation/ILoadable.h"
#include "src/foundation/OrientedPoint.h"
#include "src/foundation/Singleton.h"

namespace engine {
class Collider;
class Collision;
class Rigidbody;
class ReferenceMap;
}  // namespace engine

namespace game {

class VisualSphereGameController;

// The one object ("Game") that owns the player's ball: its body, its state record, its view
// controller, the game camera's operator and the respawn pose. States drive ball and camera only
// through it. It re-raises the ball's triggers and collisions and the push objects' explosions as
// events of its own, so a play state subscribes once, here; an event is raised only while it has
// listeners. It also owns the frame rate and the ball's pause and activation switches.
//
// Its template "Prefabs/Game" links the ball, the record, the camera operator and the two
// interface cameras; the code never creates them.
class Gameplay : public Singleton<Gameplay>, public ILoadable, public ISphereFallListener {
 public:
  static constexpr std::string_view TYPE_NAME = "Gameplay";
  static constexpr int FRAME_RATE = 60;

  // What a run's report shows of the player's ball, read from its record.
  struct BallReport {
    engine::Vector3 position{0, 0, 0};
    float speed = 0;
    bool grounded = false;
  };

  Gameplay() = default;
  // A copy (an instance of the template) takes the links and settings, not the listeners.
  Gameplay(const Gameplay& other);

  engine::Ref<PhysicalSphere> physicalSphere;
  engine::Ref<CameraOperator> cameraOperator;
  engine::Ref<VantuTarget> mainVantuTarget;
  // Draws ball views flying between the interface and the level.
  engine::Ref<engine::Camera> cameraVantusphereUITransition;
  // Draws ball views inside the interface.
  engine::Ref<engine::Camera> cameraVantusphereUIFinal;
  engine::Ref<VisualSphereGameController> visualSphereGameController;
  // Developer scenes: the hub makes its own ball view and shows its camera.
  bool standAlone = true;
  OrientedPoint spawnPoint;
  bool started = false;

  engine::OwnedEvent<Gameplay> OnLoaded;
  engine::OwnedEvent<Gameplay> OnSphereStart;
  engine::OwnedEvent<Gameplay> OnSphereDeath;
  engine::OwnedEvent<Gameplay> OnSphereRespawned;
  // Never raised in play: the ball has no such triggers.
  engine::OwnedEvent<Gameplay, engine::Collider*> OnCheckpointV2Reached;
  engine::OwnedEvent<Gameplay, engine::Collider*> OnCheckpointReached;
  engine::OwnedEvent<Gameplay, engine::Collider*> OnSpawnpointReached;
  engine::OwnedEvent<Gameplay, engine::Collider*> OnRVTicketReached;
  engine::OwnedEvent<Gameplay, engine::Collider*> OnPickGameCardsEnter;
  engine::OwnedEvent<Gameplay, engine::Collider*> OnPickGameCardsExit;
  engine::OwnedEvent<Gameplay, engine::Collider*> OnCoinPotEnter;
  engine::OwnedEvent<Gameplay, engine::Collider*> OnCoinPotExit;
  engine::OwnedEvent<Gameplay, engine::Collider*> OnSlotMachineEnter;
  engine::OwnedEvent<Gameplay, engine::Collider*> OnSlotMachineExit;
  engine::OwnedEvent<Gameplay, engine::Collider*> OnSeasonItemReached;
  engine::OwnedEvent<Gameplay, engine::Collider*> OnSeasonPackEnter;
  engine::OwnedEvent<Gameplay, engine::Collider*> OnSeasonPackExit;
  engine::OwnedEvent<Gameplay, engine::Collider*> OnCoinChestTargetReached;
  // These three drop the ball's collider.
  engine::OwnedEvent<Gameplay> OnStartReached;
  engine::OwnedEvent<Gameplay> OnFinishReached;
  engine::OwnedEvent<Gameplay, engine::Collider*> OnKeyReached;
  engine::OwnedEvent<Gameplay, engine::Collider*> OnCollectableReached;
  // Never raised in play.
  engine::OwnedEvent<Gameplay, engine::Collider*> OnTutorialReached;
  engine::OwnedEvent<Gameplay> OnBonusLevelReached;
  engine::OwnedEvent<Gameplay, const engine::Collision&, engine::Rigidbody*> OnSphereCollision;
  engine::OwnedEvent<Gameplay, engine::Vector3, float> OnPushObjectExplosion;
  // Nothing raises it.
  engine::OwnedEvent<Gameplay> OnBowlingPinActivate;

  bool isActivated = false;

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("physicalSphere", &Gameplay::physicalSphere),
        engine::Field("cameraOperator", &Gameplay::cameraOperator),
        engine::Field("mainVantuTarget", &Gameplay::mainVantuTarget),
        engine::Field("cameraVantusphereUITransition", &Gameplay::cameraVantusphereUITransition),
        engine::Field("cameraVantusphereUIFinal", &Gameplay::cameraVantusphereUIFinal),
        engine::Field("standAlone", &Gameplay::standAlone));
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ILoadable.
  engine::EventToken AddOnLoaded(std::function<void()> handler) override;
  bool RemoveOnLoaded(engine::EventToken token) override;

  // Set-up. Init deactivates the ball and raises OnLoaded once the object's start has run: inside
  // Init itself when it already has, otherwise in the frame it does.
  void SetStandaloneMode(bool state);
  void Init();
  // Stores the controller, binds it to the player's record and shows it.
  void SetVisualSphereGameController(VisualSphereGameController* controller);
  VisualSphereGameController* GetVisualSphereGameController() const;
  CameraOperator* GetCameraOperator() const;
  VantuTarget* GetVantuTarget() const;

  // Ball control.
  void SetMaxTopSpeed(float value);
  void SetTopSpeed(float value);
  void SetHandling(float value);
  // Also lets the view follow the mode (the jetpack); a missing ball or controller is skipped.
  void SetPhysicsMode(PhysicalSphere::PhysicsMode mode);
  void SetInputType(int32_t inputType);
  // Along the record's heading, in acceleration mode.
  void PushSphereForward(float force);
  void SetInteractable(bool state);
  void StopSphere(bool snap, const OrientedPoint& snapLocation);
  void AutoPilot(const engine::Vector3& headingDirection, float headingSpeed);
  void AutoPilot(const engine::Vector3& headingDirection, float headingSpeed,
                 const OrientedPoint& snapLocation);
  void StopAutoPilot();
  float GetSphereSpeed() const;
  // Both idempotent: listeners hooked once, unhooked once.
  void Activate();
  void Deactivate();
  // Time scale 0 while paused, 1 otherwise.
  void Pause(bool state);
  void Hide();

  // Respawn.
  void SetSpawnPoint(const OrientedPoint& pose) { spawnPoint = pose; }
  const OrientedPoint& GetSpawnPoint() const { return spawnPoint; }
  void Respawn(float cameraStartDistanceOffset);
  // Respawns, then the view flies in from that screen point through the transition camera.
  void Respawn(const engine::Vector3& screenPosition, float cameraStartDistanceOffset);
  // Respawns with the view hidden.
  void RespawnHalf(float cameraStartDistanceOffset);
  void Rewind();
  // Only the fall watcher calls it.
  void SphereIsFallingForQuiteSomeTime() override;

  // Camera. No target follows the player's ball.
  void EnableCamera(bool state, VantuTarget* target = nullptr);
  void ActivateCamera(bool state);
  void SetCameraMode(CameraOperatorMode mode);

  BallReport GetBallReport() const;

  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  // Events are raised only when someone listens.
  template <class... Args, class... Values>
  static void RaiseIfHeard(engine::OwnedEvent<Gameplay, Args...>& event, Values&&... values) {
    if (event.HasListeners()) event.Raise(std::forward<Values>(values)...);
  }
  void AddOrRemoveListeners(bool add);
  engine::Routine WaitForStart();
  void ShowCamera(bool state);

  // How to unhook each listener, in the order they were hooked.
  std::vector<std::function<void()>> unhook;
  engine::RoutineHandle initRoutine;
};

}  // namespace game
