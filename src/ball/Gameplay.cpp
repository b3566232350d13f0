/*
 * Ties the player's ball, its state record, the camera operator and the visible sphere together
 * behind one hub. Init waits until Start has run and then raises OnLoaded; Activate hooks the
 * ball's events and switches the ball on, and Deactivate undoes both. While active, the hub passes
 * the ball's triggers and collisions on as events of its own, so listeners need not know the ball.
 * Commands go to whichever parts exist and skip a missing one. Respawn moves ball, camera and view
 * to the stored spawn point.
 */
#include "src/ball/Gameplay.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/ForceMode.h"
#include "engine/render/Camera.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/body/PushObjectEvents.h"
#include "src/ball/body/VantuFallDistanceReset.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/camera/GoalBall.h"
#include "src/ball/input/GameInputProcessor.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereGameController.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/TimeUtils.h"

namespace game {

namespace {

// Hooks `forward` on `source` now and keeps how to unhook it. A source that belongs to an object
// (the ball's events) is left alone once that object has died.
template <class Source, class Forward>
void Hook(std::vector<std::function<void()>>& unhook, const engine::Object* listener,
          Source& source, Forward forward, engine::Component* sourceOwner = nullptr) {
  const engine::EventToken token =
      source.Add(listener, typename Source::Handler(std::move(forward)));
  // A source without an owner and a source whose owner has died both leave this reference empty.
  // The separate owned flag tells them apart: the first must still be unhooked, the second must
  // not be touched, since the captured source reference died with its object.
  const engine::Ref<engine::Component> owner(sourceOwner);
  unhook.push_back([&source, token, owner, owned = sourceOwner != nullptr] {
    if (!owned || owner) source.Remove(token);
  });
}

}  // namespace

// Copies the references and settings, while members not listed start at their defaults. The hooks,
// the routine handle and the started and activated flags belong to one running hub: copied unhook
// functions would remove the original's handlers.
Gameplay::Gameplay(const Gameplay& other)
    : Singleton<Gameplay>(other),
      ILoadable(other),
      ISphereFallListener(other),
      physicalSphere(other.physicalSphere),
      cameraOperator(other.cameraOperator),
      mainVantuTarget(other.mainVantuTarget),
      cameraVantusphereUITransition(other.cameraVantusphereUITransition),
      cameraVantusphereUIFinal(other.cameraVantusphereUIFinal),
      standAlone(other.standAlone),
      spawnPoint(other.spawnPoint) {}

void Gameplay::RemapReferences(const engine::ReferenceMap& map) {
  // The fields of Fields() are remapped by the engine; the controller is not among them.
  map.Remap(visualSphereGameController);
}

// Publishes this hub in a class-wide pointer for the fall watcher. If several hubs wake, the last
// one holds it.
void Gameplay::Awake() {
  engine::Application::SetTargetFrameRate(FRAME_RATE);
  // Vertical sync is always off in the game's window (its presents never wait for the display),
  // so the frame rate alone paces the game.
  VantuFallDistanceReset::gameplay = this;
}

void Gameplay::Start() {
  if (CameraOperator* camera = cameraOperator.Get()) camera->Init();
  if (standAlone) {
    // The pool has no skin for `none` and says so; a developer scene then runs without a view.
    if (VisualSphereView* view = SphereManager::CreateVisualSphere(VantuSphereModels::none, {})) {
      SetVisualSphereGameController(SphereManager::PrepareForGame(view));
    }
  }
  // The record gets its link to the ball here because BuildGame does not set it.
  if (VantuTarget* record = mainVantuTarget.Get()) record->physicalSphere = physicalSphere;
  // Set last, because WaitForStart polls this flag: OnLoaded cannot be raised before the camera
  // and the record are ready.
  started = true;
}

void Gameplay::OnDestroy() {
  // Clears the pointer only while it is still this hub's, so destroying an old hub does not cut
  // off a newer one that has already taken its place.
  if (VantuFallDistanceReset::gameplay == this) VantuFallDistanceReset::gameplay = nullptr;
  // The class-wide sources would otherwise keep handlers of a dead hub.
  if (isActivated) AddOrRemoveListeners(false);
  isActivated = false;
}

engine::EventToken Gameplay::AddOnLoaded(std::function<void()> handler) {
  return OnLoaded.Add(std::move(handler));
}

bool Gameplay::RemoveOnLoaded(engine::EventToken token) { return OnLoaded.Remove(token); }

// The camera follows the new state at once, but the stand-alone view is made in Start, which reads
// the flag one time. Set it before Start to get that view.
void Gameplay::SetStandaloneMode(bool state) {
  ShowCamera(state);
  standAlone = state;
}

void Gameplay::Init() {
  Deactivate();
  // Stopping the earlier wait means that two calls to Init before Start lead to one OnLoaded, not
  // two.
  StopRoutine(initRoutine);
  initRoutine = StartRoutine(WaitForStart());
}

engine::Routine Gameplay::WaitForStart() {
  while (!started) co_await engine::NextFrame{};
  // The handle is cleared before the event goes out, so a handler that calls Init again does not
  // try to stop the routine it is running in. If Start has already run, the loop above ends
  // without waiting a frame.
  initRoutine = {};
  RaiseIfHeard(OnLoaded);
}

void Gameplay::SetVisualSphereGameController(VisualSphereGameController* controller) {
  visualSphereGameController = controller;
  if (!controller) return;
  // The record is handed over before Show, so the view has a ball to follow when it appears.
  // Passing null just drops the reference and leaves the former view as it is.
  controller->SetVantuTarget(mainVantuTarget.Get());
  controller->Show();
}

VisualSphereGameController* Gameplay::GetVisualSphereGameController() const {
  return visualSphereGameController.Get();
}

CameraOperator* Gameplay::GetCameraOperator() const { return cameraOperator.Get(); }

VantuTarget* Gameplay::GetVantuTarget() const { return mainVantuTarget.Get(); }

// Like the other forwarding calls below, this does nothing when the ball is missing, and the value
// is not kept for a ball that comes later.
void Gameplay::SetMaxTopSpeed(float value) {
  if (PhysicalSphere* sphere = physicalSphere.Get()) sphere->maxTopSpeed(value);
}

void Gameplay::SetTopSpeed(float value) {
  if (PhysicalSphere* sphere = physicalSphere.Get()) sphere->topSpeed(value);
}

void Gameplay::SetHandling(float value) {
  if (PhysicalSphere* sphere = physicalSphere.Get()) sphere->handling(value);
}

void Gameplay::SetPhysicsMode(PhysicalSphere::PhysicsMode mode) {
  if (PhysicalSphere* sphere = physicalSphere.Get()) sphere->SetPhysicsMode(mode);
  // The view is told after the ball has changed, so that it can read the new mode.
  if (VisualSphereGameController* controller = visualSphereGameController.Get()) {
    controller->UpdatePhysicsMode();
  }
}

void Gameplay::SetInputType(int32_t inputType) {
  // The setting is stored even without a ball. With one, its inputs are reset so that nothing
  // gathered under the former type carries over.
  GameConfig::INPUT_TYPE = inputType;
  PhysicalSphere* sphere = physicalSphere.Get();
  if (!sphere) return;
  if (GameInputProcessor* input = sphere->inputProcessor.Get()) input->ResetInputs();
}

void Gameplay::PushSphereForward(float force) {
  PhysicalSphere* sphere = physicalSphere.Get();
  const VantuTarget* record = mainVantuTarget.Get();
  if (!sphere || !record) return;
  // Acceleration mode ignores mass: a force of 10 adds 10 units of speed per second along the
  // heading, however heavy the ball is.
  sphere->AddForce(record->heading * force, engine::ForceMode::Acceleration);
}

void Gameplay::SetInteractable(bool state) {
  if (PhysicalSphere* sphere = physicalSphere.Get()) sphere->SetInteractable(state);
}

void Gameplay::StopSphere(bool snap, const OrientedPoint& snapLocation) {
  if (PhysicalSphere* sphere = physicalSphere.Get()) sphere->AutoBrake(snap, snapLocation);
}

void Gameplay::AutoPilot(const engine::Vector3& headingDirection, float headingSpeed) {
  if (PhysicalSphere* sphere = physicalSphere.Get()) {
    sphere->AutoPilot(headingDirection, headingSpeed);
  }
}

void Gameplay::AutoPilot(const engine::Vector3& headingDirection, float headingSpeed,
                         const OrientedPoint& snapLocation) {
  if (PhysicalSphere* sphere = physicalSphere.Get()) {
    sphere->AutoPilot(headingDirection, headingSpeed, snapLocation);
  }
}

void Gameplay::StopAutoPilot() {
  if (PhysicalSphere* sphere = physicalSphere.Get()) sphere->StopAutoPilot();
}

float Gameplay::GetSphereSpeed() const {
  const VantuTarget* record = mainVantuTarget.Get();
  // Worked out from the velocity vector, so (3, 0, 4) gives 5, and a hub without a record reports
  // 0.
  return record ? engine::Vec3::Magnitude(record->velocity) : 0.0f;
}

void Gameplay::Activate() {
  // A second call would otherwise hook the handlers again, and each trigger would be passed on
  // twice.
  if (isActivated) return;
  // Listeners go on before the ball is reset and switched on, so events raised by those steps
  // already reach the hub's listeners.
  AddOrRemoveListeners(true);
  if (PhysicalSphere* sphere = physicalSphere.Get()) {
    sphere->Reset();
    sphere->SetActive(true);
  }
  // Ends a pause left over from an earlier run; Deactivate does not touch the time scale.
  TimeUtils::SetTimeScale(1);
  isActivated = true;
}

void Gameplay::Deactivate() {
  if (!isActivated) return;
  AddOrRemoveListeners(false);
  if (PhysicalSphere* sphere = physicalSphere.Get()) sphere->SetActive(false);
  isActivated = false;
}

void Gameplay::AddOrRemoveListeners(bool add) {
  if (!add) {
    // Each stored function knows its own source and token, so removal needs no second list of
    // events that would have to match the one below.
    for (const std::function<void()>& remove : unhook) remove();
    unhook.clear();
    return;
  }
  unhook.clear();
  // This event belongs to the class, not to one ball, so it is hooked without an owner and is
  // heard even when the hub has no ball.
  Hook(unhook, this, PhysicalSphere::OnSphereFirstTouch, [this] { RaiseIfHeard(OnSphereStart); });
  // The ball is read once here. If physicalSphere is changed while the hub is active, the hooks
  // stay on the former ball until the next Deactivate and Activate.
  PhysicalSphere* sphere = physicalSphere.Get();
  if (sphere) {
    using engine::Collider;
    // Forwards a trigger of the ball to a hub event, collider and all.
    auto relay = [](engine::OwnedEvent<Gameplay, Collider*>& to) {
      // The handler keeps a reference to one of the hub's own events, so it must be unhooked
      // before the hub goes; OnDestroy sees to that.
      return std::function<void(Collider*)>([&to](Collider* c) { RaiseIfHeard(to, c); });
    };
    // The same, dropping the collider.
    auto drop = [](engine::OwnedEvent<Gameplay>& to) {
      return std::function<void(Collider*)>([&to](Collider*) { RaiseIfHeard(to); });
    };
    Hook(unhook, this, sphere->OnStartTriggerEnter, drop(OnStartReached), sphere);
    Hook(unhook, this, sphere->OnFinishTriggerEnter, drop(OnFinishReached), sphere);
    Hook(unhook, this, sphere->OnCheckpointV2TriggerEnter, relay(OnCheckpointV2Reached), sphere);
    Hook(unhook, this, sphere->OnCheckpointTriggerEnter, relay(OnCheckpointReached), sphere);
    Hook(unhook, this, sphere->OnSpawnpointTriggerEnter, relay(OnSpawnpointReached), sphere);
    Hook(unhook, this, sphere->OnKeyTriggerEnter, relay(OnKeyReached), sphere);
    Hook(unhook, this, sphere->OnCollectableTriggerEnter, relay(OnCollectableReached), sphere);
    // A collision carries two arguments, the contact data and the other body, so it needs a
    // handler of its own in place of relay or drop.
    Hook(
        unhook, this, sphere->OnSphereCollision,
        [this](const engine::Collision& collision, engine::Rigidbody* body) {
          RaiseIfHeard(OnSphereCollision, collision, body);
        },
        sphere);
    Hook(unhook, this, sphere->OnTutorialTriggerEnter, relay(OnTutorialReached), sphere);
    Hook(unhook, this, sphere->OnBonusLevelTriggerEnter, drop(OnBonusLevelReached), sphere);
    Hook(unhook, this, sphere->OnRVTicketTriggerEnter, relay(OnRVTicketReached), sphere);
    Hook(unhook, this, sphere->OnCoinPotTriggerEnter, relay(OnCoinPotEnter), sphere);
    Hook(unhook, this, sphere->OnCoinPotTriggerExit, relay(OnCoinPotExit), sphere);
    Hook(unhook, this, sphere->OnSlotMachineTriggerEnter, relay(OnSlotMachineEnter), sphere);
    Hook(unhook, this, sphere->OnSlotMachineTriggerExit, relay(OnSlotMachineExit), sphere);
    Hook(unhook, this, sphere->OnSeasonCollectItemEnter, relay(OnSeasonItemReached), sphere);
    Hook(unhook, this, sphere->OnSeasonCollectPackEnter, relay(OnSeasonPackEnter), sphere);
    Hook(unhook, this, sphere->OnSeasonCollectPackExit, relay(OnSeasonPackExit), sphere);
    Hook(unhook, this, sphere->OnPickGameCardsTriggerEnter, relay(OnPickGameCardsEnter), sphere);
    Hook(unhook, this, sphere->OnPickGameCardsTriggerExit, relay(OnPickGameCardsExit), sphere);
    Hook(unhook, this, sphere->OnCoinChestTargetReached, relay(OnCoinChestTargetReached), sphere);
  }
  // Explosions also come from a class-wide event and stand outside the check for a ball, so they
  // are passed on with or without one.
  Hook(unhook, this, PushObjectEvents::OnPushObjectExplosion,
       [this](engine::Vector3 position, float radius) {
         RaiseIfHeard(OnPushObjectExplosion, position, radius);
       });
}

// Resuming sets the scale to 1 and does not restore an earlier value: a scale of 0.5 before the
// pause is 1 after it.
void Gameplay::Pause(bool state) { TimeUtils::SetTimeScale(state ? 0.0f : 1.0f); }

void Gameplay::Hide() {
  if (PhysicalSphere* sphere = physicalSphere.Get()) sphere->Reset();
  if (VisualSphereGameController* controller = visualSphereGameController.Get()) controller->Hide();
  // Besides switching the camera off, this points the operator back at the hub's own ball, as no
  // other target is given.
  EnableCamera(false);
}

void Gameplay::Respawn(float cameraStartDistanceOffset) {
  engine::Vector3 goal;
  // With the goal ball straight ahead along z from the spawn point, the new rotation faces along
  // z. When there is no goal ball, the stored rotation is used unchanged.
  if (GoalBall::TryGetPosition(goal)) {
    // In a goal-ball match the ball comes back facing the goal ball; the stored pose keeps that.
    spawnPoint.rotation = engine::Quat::LookRotation(goal - spawnPoint.position, engine::Vec3::UP);
  }
  if (PhysicalSphere* sphere = physicalSphere.Get()) {
    sphere->SetToPositionAndOrientation(spawnPoint);
    sphere->Reset();
  }
  if (CameraOperator* camera = cameraOperator.Get()) {
    camera->Reset(spawnPoint, cameraStartDistanceOffset);
  }
  // The view is synced after the ball has been placed and reset, so it picks up the new pose and
  // not the one where the ball was lost.
  if (VisualSphereGameController* controller = visualSphereGameController.Get()) controller->Sync();
  // Raised last, so listeners find ball, camera and view already at the spawn point.
  RaiseIfHeard(OnSphereRespawned);
}

void Gameplay::Respawn(const engine::Vector3& screenPosition, float cameraStartDistanceOffset) {
  // The plain respawn runs in full first, so OnSphereRespawned goes out before the arrival
  // animation begins. Without a view the call ends there.
  Respawn(cameraStartDistanceOffset);
  VisualSphereGameController* controller = visualSphereGameController.Get();
  if (!controller) return;
  controller->SetVisible(true);
  controller->StartArriveFromAnimation(cameraVantusphereUITransition.Get(), screenPosition);
}

void Gameplay::RespawnHalf(float cameraStartDistanceOffset) {
  Respawn(cameraStartDistanceOffset);
  // Hiding comes after the respawn, which has synced the view: ball and camera are in place, but
  // the sphere stays unseen until it is shown again.
  if (VisualSphereGameController* controller = visualSphereGameController.Get()) controller->Hide();
}

void Gameplay::Rewind() { Respawn(5); }

// Only reports the fall. The hub does not respawn the ball by itself; that is up to the listeners
// of OnSphereDeath.
void Gameplay::SphereIsFallingForQuiteSomeTime() { RaiseIfHeard(OnSphereDeath); }

void Gameplay::ShowCamera(bool state) {
  const CameraOperator* camera = cameraOperator.Get();
  if (!camera) return;
  // Switches the object that holds the camera, not the operator's. In BuildGame the operator sits
  // on the rig above it and so stays active while the picture is off.
  if (engine::Camera* view = camera->theCamera.Get()) view->GetGameObject()->SetActive(state);
}

void Gameplay::EnableCamera(bool state, VantuTarget* target) {
  ShowCamera(state);
  CameraOperator* camera = cameraOperator.Get();
  if (!camera) return;
  // A null target means the hub's own record, which also brings the camera back after it has
  // followed another ball.
  camera->SetVantuTarget(target ? target : mainVantuTarget.Get());
}

void Gameplay::ActivateCamera(bool state) {
  if (CameraOperator* camera = cameraOperator.Get()) camera->SetActive(state);
}

void Gameplay::SetCameraMode(CameraOperatorMode mode) {
  if (CameraOperator* camera = cameraOperator.Get()) camera->ChangeMode(mode);
}

Gameplay::BallReport Gameplay::GetBallReport() const {
  BallReport report;
  const VantuTarget* record = mainVantuTarget.Get();
  // Returns the report's defaults, which look like an ordinary report; callers that must know
  // whether a ball exists check GetVantuTarget first.
  if (!record) return report;
  report.position = record->position;
  report.speed = record->velocityMagnitude;
  report.grounded = record->stateAir == VantuTarget::StatesAir::GROUND;
  return report;
}

// The resource catalogue's loader of the hub: the scene's "Game" when there is one.
Gameplay* ResourceHandler::LoadGameplay() {
  // The instantiated case relies on BallTemplates::Register having filed the builder under this
  // path beforehand.
  return FindOrInstantiateWith<Gameplay>(BallTemplates::GAME_OBJECT, BallTemplates::GAME);
}

}  // namespace game
