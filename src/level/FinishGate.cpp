/*
 * Runs the finish gate: it reports the ball passing, moves the barrier, and dresses the gate with
 * terrain, pipes, lights, a chest and a portal. Trigger callbacks let only the ball through, count
 * the event and raise it on static events shared by all gates. The barrier's state is openedValue,
 * which the tweens read and drive through SetOpenBarrier. The portal is a second camera drawing
 * into a texture; SetActivePortal sets it up and LateUpdate keeps it matched to the screen and the
 * game camera. Disabling the gate stops the tween and turns the portal off.
 */
#include "src/level/FinishGate.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vec3.h"
#include "engine/render/Skybox.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/foundation/CameraUtils.h"
#include "src/foundation/Environment.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"
#include "src/level/Level.h"
#include "src/level/Terrain.h"
#include "src/level/TerrainAppearance.h"

namespace game {
namespace {

constexpr const char* TAG = "[FinishGate] ";

// The layer alone decides, so any object on VantuSphere counts as the ball.
bool IsBall(const engine::Collider* other) {
  return other && other->GetGameObject()->GetLayer() == Layers::VantuSphere;
}

// Null when any link of the chain is missing; both callers then leave the portal camera's pose as
// it is.
engine::Camera* GameCamera() {
  const Gameplay* hub = Gameplay::Instance();
  const CameraOperator* cameraOperator = hub ? hub->GetCameraOperator() : nullptr;
  return cameraOperator ? cameraOperator->theCamera.Get() : nullptr;
}

void SetRingAngle(const engine::Ref<engine::GameObject>& ring, float factor, bool visible) {
  engine::GameObject* object = ring.Get();
  if (!object) return;
  object->SetActive(visible);
  object->GetTransform()->SetLocalEulerAngles(
      engine::Vector3(0, 0, FinishGate::RING_TURN_DEGREES * std::clamp(factor, 0.0f, 1.0f)));
}

}  // namespace

// The callback is set by the gate's Awake and cleared by its OnDestroy; outside that span a hit
// does nothing.
void FinishGateLine::OnTriggerEnter(engine::Collider* other) {
  if (TriggerEnter) TriggerEnter(other);
}

// A local static is built on first use, so subscribing works before any gate exists. The gate that
// raised the event is its argument. The two events below work the same way.
engine::OwnedEvent<FinishGate, FinishGate*>& FinishGate::OnGateEnter() {
  static engine::OwnedEvent<FinishGate, FinishGate*> event;
  return event;
}

engine::OwnedEvent<FinishGate, FinishGate*>& FinishGate::OnGateExit() {
  static engine::OwnedEvent<FinishGate, FinishGate*> event;
  return event;
}

engine::OwnedEvent<FinishGate, FinishGate*>& FinishGate::OnGateCross() {
  static engine::OwnedEvent<FinishGate, FinishGate*> event;
  return event;
}

const FinishGate::EventCounts& FinishGate::RaisedCounts() { return Single<EventCounts>::State(); }

// Every member a copy should carry has to be listed here by hand, so a new one must be added.
// tweenBarrier, portalTexture, portalMaterial and isActivePortal are left out: the tween's
// callbacks capture the original's this, and each gate releases its own texture in OnDestroy.
FinishGate::FinishGate(const FinishGate& other)
    : CustomBehaviour(other),
      blockCollider(other.blockCollider),
      triggerCollider(other.triggerCollider),
      line(other.line),
      finishParticles(other.finishParticles),
      normalGate(other.normalGate),
      portalGate(other.portalGate),
      portalRenderer(other.portalRenderer),
      portalCamera(other.portalCamera),
      portalOverlay(other.portalOverlay),
      ring1(other.ring1),
      ring2(other.ring2),
      ring3(other.ring3),
      audioSource(other.audioSource),
      soundOpen(other.soundOpen),
      soundClose(other.soundClose),
      terrainRenderers(other.terrainRenderers),
      materialsTerrainNormal(other.materialsTerrainNormal),
      materialsTerrainBonus(other.materialsTerrainBonus),
      materialsTerrainBonusNew(other.materialsTerrainBonusNew),
      terrainIsBonus(other.terrainIsBonus),
      terrainIsBonusNew(other.terrainIsBonusNew),
      pipes(other.pipes),
      isPipesActive(other.isPipesActive),
      levelTheme(other.levelTheme),
      coinChest(other.coinChest),
      gateChristmassLightsParent(other.gateChristmassLightsParent),
      gateChristmassLightShows(other.gateChristmassLightShows),
      isActivated(other.isActivated),
      openedValue(other.openedValue),
      levelID(other.levelID),
      debug_Skybox(other.debug_Skybox) {}

// The line has its own trigger and forwards its hits here. The callback captures this, which is
// why OnDestroy has to clear it.
void FinishGate::Awake() {
  if (FinishGateLine* trigger = line.Get()) {
    trigger->TriggerEnter = [this](engine::Collider* other) { OnLineTriggerEnter(other); };
  }
  // A value that came with a copy is dropped; only a sky set after Awake overrides the portal's
  // world.
  debug_Skybox = nullptr;
}

void FinishGate::OnTriggerEnter(engine::Collider* other) {
  if (!IsBall(other)) return;
  // Counted before raising, so a listener that reads RaisedCounts() finds this event included.
  ++Single<EventCounts>::State().enter;
  OnGateEnter().Raise(this);
}

void FinishGate::OnTriggerExit(engine::Collider* other) {
  if (!IsBall(other)) return;
  ++Single<EventCounts>::State().exit;
  OnGateExit().Raise(this);
}

void FinishGate::OnLineTriggerEnter(engine::Collider* other) {
  if (!IsBall(other)) return;
  ++Single<EventCounts>::State().cross;
  OnGateCross().Raise(this);
}

// Switches the collider's whole object. The comparison is strict: at exactly BLOCK_UNTIL the way
// is already open.
void FinishGate::SetBlockCollider(float value) {
  if (engine::Collider* block = blockCollider.Get()) {
    block->GetGameObject()->SetActive(value < BLOCK_UNTIL);
  }
}

void FinishGate::SetOpenBarrier(float value) {
  // Stored even when rings are missing, since the tweens take their starting point from it.
  openedValue = value;
  const bool visible = value < RINGS_HIDDEN_FROM;
  SetRingAngle(ring1, value, visible);
  // The factor is clamped to 1, so the rings finish one after another: ring3 has made its full
  // turn at value 0.5, ring2 at about 0.67 and ring1 at 1. At 0.4 they stand at 0.4, 0.6 and 0.8
  // of the turn.
  SetRingAngle(ring2, 1.5f * value, visible);
  SetRingAngle(ring3, 2 * value, visible);
  SetBlockCollider(value);
}

// Starts from the present openedValue, so a barrier caught halfway while closing turns back
// without a jump. The time is not shortened: going from 0.4 to 1 also takes BARRIER_SECONDS. The
// old tween has to stop first, or two would write openedValue in turn.
void FinishGate::OpenBarrier() {
  PlayBarrierSound(soundOpen);
  StopTweenBarrier();
  tweenBarrier = engine::Tweens::To([this] { return openedValue; },
                                    [this](const float& value) { SetOpenBarrier(value); }, 1.0f,
                                    BARRIER_SECONDS)
                     .SetEase(engine::EaseType::OutSine)
                     .SetTarget(this);
}

// The same movement towards 0, again from wherever the barrier stands.
void FinishGate::CloseBarrier() {
  PlayBarrierSound(soundClose);
  StopTweenBarrier();
  tweenBarrier = engine::Tweens::To([this] { return openedValue; },
                                    [this](const float& value) { SetOpenBarrier(value); }, 0.0f,
                                    BARRIER_SECONDS)
                     .SetEase(engine::EaseType::OutSine)
                     .SetTarget(this);
}

// Opening and closing share one source, so a new sound cuts off the one playing. Without a clip
// the current sound plays on.
void FinishGate::PlayBarrierSound(const std::shared_ptr<const engine::AudioClip>& clip) {
  engine::AudioSource* source = audioSource.Get();
  if (!clip || !source) return;
  if (source->IsPlaying()) source->Stop();
  source->clip = clip;
  source->Play();
}

// Leaves openedValue and the rings where they are. Both OnDisable and OnDestroy call this, so it
// has to work with no tween running.
void FinishGate::StopTweenBarrier() {
  tweenBarrier.Kill();
  tweenBarrier = engine::Tween();
}

// isBonusNew counts only together with isBonus; alone it gives the normal look. The flags and
// theme are stored even when no material set is found and the renderers keep their materials.
void FinishGate::SetTerrainLook(bool isBonus, bool isBonusNew, std::shared_ptr<LevelTheme> theme) {
  terrainIsBonus = isBonus;
  terrainIsBonusNew = isBonusNew;
  levelTheme = std::move(theme);
  TerrainAppearance appearance = TerrainAppearance::Normal;
  const std::shared_ptr<MaterialsTerrain>* own = &materialsTerrainNormal;
  if (isBonus && isBonusNew) {
    appearance = TerrainAppearance::BonusNew;
    own = &materialsTerrainBonusNew;
  } else if (isBonus) {
    appearance = TerrainAppearance::Bonus;
    own = &materialsTerrainBonus;
  }
  // A theme takes precedence over the gate's own sets. The member is tested because the parameter
  // has been moved from.
  const std::shared_ptr<MaterialsTerrain> set =
      levelTheme ? Terrain::GetMaterialsTerrain(levelTheme.get(), appearance) : *own;
  if (!set) {
    engine::Log::Warning(std::string(TAG) + GetName() + " has no terrain set for its look");
    return;
  }
  for (const auto& reference : terrainRenderers) {
    if (engine::Renderer* renderer = reference.Get()) {
      // The order is fixed: sides, top sides, top, bottom. The renderers' material slots have to
      // follow it.
      renderer->SetSharedMaterials({set->sides, set->topSides, set->top, set->bottom});
    }
  }
}

// The arch and the plain gate are shown in turn. Without an arch the portal counts as off and the
// plain gate is left as it is. The texture and material are made on the first activation and kept
// for later ones.
void FinishGate::SetActivePortal(bool state, int32_t environmentID) {
  engine::GameObject* arch = portalGate.Get();
  if (!arch) {
    isActivePortal = false;
    return;
  }
  // Has to be set before UsePortalTexture below, which gives the camera its target only while the
  // portal is active.
  isActivePortal = state;
  arch->SetActive(state);
  if (engine::GameObject* plain = normalGate.Get()) plain->SetActive(!state);
  if (!state) return;

  if (!portalTexture) {
    portalTexture = std::make_shared<engine::RenderTexture>(
        engine::Screen::Width(), engine::Screen::Height(), PORTAL_DEPTH_BITS);
  } else {
    // The screen may have been resized while the portal was off.
    FitPortalTexture();
  }
  if (!portalMaterial) {
    portalMaterial = std::make_shared<engine::Material>(std::string(PORTAL_SHADER));
  }
  if (portalOverlay) portalMaterial->SetTexture(OVERLAY, portalOverlay);
  UsePortalTexture();
  if (engine::Renderer* surface = portalRenderer.Get()) surface->SetSharedMaterial(portalMaterial);

  engine::Camera* camera = portalCamera.Get();
  if (!camera) {
    engine::Log::Warning(std::string(TAG) + GetName() + " has no portal camera");
    return;
  }
  if (const engine::Camera* game = GameCamera()) {
    // Copying comes first because it would overwrite the portal's own values; the mask, near plane
    // and target texture are set after it. The mask is the game camera's with the
    // PORTAL_HIDDEN_LAYER bit cleared, so that layer stays out of the picture.
    camera->CopyFrom(*game);
    camera->cullingMask = game->cullingMask & ~(1u << PORTAL_HIDDEN_LAYER);
    const engine::Transform* from = game->GetTransform();
    camera->GetTransform()->SetPositionAndRotation(from->GetPosition(), from->GetRotation());
  }
  camera->nearClipPlane = PORTAL_NEAR_CLIP;
  camera->targetTexture = portalTexture;

  const std::shared_ptr<Environment> environment = ResourceHandler::LoadEnvironment(environmentID);
  // debug_Skybox can stand in for a missing world, so this is an error only when both are absent.
  // The portal still stays on, with its camera following.
  if (!environment && !debug_Skybox) {
    engine::Log::Error(std::string(TAG) + "environment " + std::to_string(environmentID) +
                       " not found: the portal keeps its sky");
    return;
  }
  engine::GameObject* holder = camera->GetGameObject();
  engine::Skybox* sky = holder->GetComponent<engine::Skybox>();
  if (!sky) sky = holder->AddComponent<engine::Skybox>();
  sky->material = debug_Skybox ? debug_Skybox : environment->skybox;
}

// Points the material and the camera at the current texture together, so the surface shows what
// the camera draws. Needed after the texture is made and whenever MatchSize reports a change.
void FinishGate::UsePortalTexture() {
  if (portalMaterial && portalTexture) {
    portalMaterial->SetTexture("_MainTex", portalTexture->AsTexture());
  }
  if (engine::Camera* camera = portalCamera.Get(); camera && isActivePortal) {
    camera->targetTexture = portalTexture;
  }
}

void FinishGate::FitPortalTexture() {
  if (!portalTexture) return;
  if (engine::RenderTexture::MatchSize(portalTexture, engine::Screen::Width(),
                                       engine::Screen::Height(), PORTAL_DEPTH_BITS)) {
    UsePortalTexture();
  }
}

// With no surface to measure, the answer is the whole viewport, so nothing is cut off.
engine::Rect FinishGate::PortalScreenPart(const engine::Camera& game) const {
  const engine::Renderer* surface = portalRenderer.Get();
  if (!surface) return engine::Rect(0, 0, 1, 1);
  const engine::Bounds bounds = surface->GetBounds();
  return CameraUtils::ViewportCover(game, {&bounds, 1}, SCREEN_MARGIN);
}

// With either camera missing, the last pose and scissor stay.
void FinishGate::FollowGameCamera() {
  engine::Camera* camera = portalCamera.Get();
  const engine::Camera* game = GameCamera();
  if (!camera || !game) return;
  const engine::Transform* from = game->GetTransform();
  camera->GetTransform()->SetPositionAndRotation(from->GetPosition(), from->GetRotation());
  // Only the surface shows the picture: the rest of the screen need not be drawn twice.
  camera->scissorRect = PortalScreenPart(*game);
}

void FinishGate::LateUpdate() {
  if (!isActivePortal) return;
  // Checked every frame while the portal is on, which is how a screen resize is noticed.
  FitPortalTexture();
  FollowGameCamera();
}

// Sets the lasting state that SetVisiblePipes depends on. The level is handed over when switching
// off too, so pipesLevel replaces the former one in both cases.
void FinishGate::SetActivePipes(bool state, Level* pipesLevel) {
  isPipesActive = state;
  for (const auto& reference : pipes) {
    Pipe* pipe = reference.Get();
    if (!pipe) continue;
    pipe->GetGameObject()->SetActive(state);
    pipe->SetLevel(pipesLevel);
  }
}

// Hides or shows the pipes without touching isPipesActive, so pipes that were switched off cannot
// be brought back by this.
void FinishGate::SetVisiblePipes(bool state) {
  if (!isPipesActive) return;
  for (const auto& reference : pipes) {
    if (Pipe* pipe = reference.Get()) pipe->GetGameObject()->SetActive(state);
  }
}

void FinishGate::SetActivated(bool state) {
  isActivated = state;
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(state);
}

// The light shows are reached only when the lights' parent exists.
void FinishGate::SetActiveChristmass(bool state) {
  engine::GameObject* lights = gateChristmassLightsParent.Get();
  if (!lights) return;
  lights->SetActive(state);
  for (const auto& reference : gateChristmassLightShows) {
    if (GateChristmassLightShow* show = reference.Get()) show->SetActive(state);
  }
}

void FinishGate::CoinChestSetActive(bool state) {
  CoinChest* chest = coinChest.Get();
  if (!chest) return;
  chest->GetGameObject()->SetActive(state);
  // A chest that has just been shown starts closed. Under an inactive parent it is not told to
  // close, since only a chest active in the hierarchy gets open or close calls.
  if (chest->GetGameObject()->IsActiveInHierarchy()) chest->Close();
}

void FinishGate::CoinChestOpen() {
  CoinChest* chest = coinChest.Get();
  if (chest && chest->GetGameObject()->IsActiveInHierarchy()) chest->Open();
}

void FinishGate::CoinChestClose() {
  CoinChest* chest = coinChest.Get();
  if (chest && chest->GetGameObject()->IsActiveInHierarchy()) chest->Close();
}

void FinishGate::PlayFinishParticles() {
  engine::ParticleSystem* particles = finishParticles.Get();
  if (!particles) return;
  // Stopped first, so a second finish restarts the burst instead of leaving the running one to go
  // on.
  if (particles->IsPlaying()) particles->Stop(true);
  particles->Play();
}

// The id is never looked up here, because switching off returns before the world is loaded. The
// plain gate becomes the visible one again if the gate has an arch.
void FinishGate::OnDisable() {
  StopTweenBarrier();
  SetActivePortal(false, -1);
}

void FinishGate::OnDestroy() {
  StopTweenBarrier();
  // The line may outlive the gate, and its callback would then use a destroyed this.
  if (FinishGateLine* trigger = line.Get()) trigger->TriggerEnter = nullptr;
  if (portalTexture) portalTexture->Release();
}

// Swings two doors in place of turning rings, but still stores openedValue and updates the block
// collider, which the barrier relies on. The second door rests at -180 and turns the opposite way:
// at 0.5 the first stands at half of DOOR_DEGREES and the second at -180 minus that half.
void FinishGateHalloween::SetOpenBarrier(float value) {
  openedValue = value;
  const float c = std::clamp(value, 0.0f, 1.0f);
  if (engine::GameObject* door = gate1.Get()) {
    door->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, DOOR_DEGREES * c, 0));
  }
  if (engine::GameObject* door = gate2.Get()) {
    door->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, -180 - DOOR_DEGREES * c, 0));
  }
  SetBlockCollider(value);
}

// The pose is copied once; the lock does not follow a gate that moves later. Passing null leaves
// the lock in place until the next Update dismisses it.
void FinishGateLock::SetFinishGate(FinishGate* gate) {
  finishGate = gate;
  if (!gate) return;
  const engine::Transform* pose = gate->GetTransform();
  GetTransform()->SetPositionAndRotation(pose->GetPosition(), pose->GetRotation());
}

// The gate is forgotten first, so GetLevelID() answers -1 from here on.
void FinishGateLock::Dismiss() {
  finishGate = nullptr;
  engine::Destroy(GetGameObject());
}

int32_t FinishGateLock::GetLevelID() const {
  const FinishGate* gate = finishGate.Get();
  return gate ? gate->levelID : -1;
}

// Checked every frame, so the lock goes by itself once its gate is destroyed or gets a negative
// levelID.
void FinishGateLock::Update() {
  const FinishGate* gate = finishGate.Get();
  if (!gate || gate->levelID < 0) Dismiss();
}

}  // namespace game
