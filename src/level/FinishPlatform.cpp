/*
 * Runs a level's finish from one switch: SetActivated sets the trigger, the barrier, the materials
 * and, when switching off, the pins and the finish camera. Init has to come first, because it
 * records the rest poses that ResetBowlingPins and StartFinishCamera later return to; SetActivated
 * calls it if the level has not. Barrier and camera each move through a stored tween, which is
 * killed before a new one starts. The races variant at the end shares none of this state and
 * handles just a trigger and particles.
 */
#include "src/level/FinishPlatform.h"

#include <cstddef>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

// Brings a negative angle into the positive turn by adding one full circle: -90 becomes 270, while
// 0 and 270 stay as they are. One circle is enough for angles down to -360.
float Positive(float degrees) { return degrees < 0 ? degrees + 360 : degrees; }

}  // namespace

// Copies the authored references and materials by name and leaves the runtime state at its
// defaults, so the copy starts switched off and not initialised. A new authored field has to be
// added to this list too, or copies will lack it.
FinishPlatform::FinishPlatform(const FinishPlatform& other)
    : LevelPart(other),
      triggerCollider(other.triggerCollider),
      bobyMiddle(other.bobyMiddle),
      bobyEndLeft(other.bobyEndLeft),
      bobyEndRight(other.bobyEndRight),
      barrierLeft(other.barrierLeft),
      barrierRight(other.barrierRight),
      keysBgTile(other.keysBgTile),
      keysBgCap(other.keysBgCap),
      bowlingPinsParent(other.bowlingPinsParent),
      keys(other.keys),
      rendMiddle(other.rendMiddle),
      rendMarginLeft(other.rendMarginLeft),
      rendMarginRight(other.rendMarginRight),
      rendBarrierLeft(other.rendBarrierLeft),
      rendBarrierRight(other.rendBarrierRight),
      matBarrierKeyOff(other.matBarrierKeyOff),
      matBarrierKeyOn(other.matBarrierKeyOn),
      matBarrierLockClosed(other.matBarrierLockClosed),
      matBarrierLockOpened(other.matBarrierLockOpened),
      matLedOff(other.matLedOff),
      matLedOn(other.matLedOn),
      matMarginOff(other.matMarginOff),
      matMarginOn(other.matMarginOn),
      matMarginTileOff(other.matMarginTileOff),
      matMarginTileOn(other.matMarginTileOn),
      matMiddleTileOff(other.matMiddleTileOff),
      matMiddleTileOn(other.matMiddleTileOn),
      finishCamera(other.finishCamera) {}

void FinishPlatform::OnLevelInit() { Init(); }

// Takes the pins and the camera as they stand now for their rest poses. Run after a pin was
// knocked or the camera has flown, it would record the displaced poses instead.
void FinishPlatform::Init() {
  InitBowlingPins();
  if (const engine::Camera* camera = finishCamera.Get()) {
    finishCameraPosition = camera->GetTransform()->GetPosition();
    finishCameraRotation = camera->GetTransform()->GetRotation();
  }
  initilized = true;
}

// Rebuilds the pin list and both pose lists from empty, so a second call adds no duplicates.
// Without a parent the platform simply has no pins.
void FinishPlatform::InitBowlingPins() {
  bowlingPins.clear();
  bowlingPinsPositions.clear();
  bowlingPinsRotations.clear();
  bowlingPinsCount = 0;
  const engine::GameObject* parent = bowlingPinsParent.Get();
  if (!parent) return;
  const engine::Transform* holder = parent->GetTransform();
  bowlingPinsCount = holder->GetChildCount();
  for (int32_t i = 0; i < bowlingPinsCount; ++i) {
    const engine::Transform* child = holder->GetChild(i);
    // A child without a BowlingPin still gets an entry, which keeps the three lists matched by
    // index; ResetBowlingPins skips the empty reference.
    bowlingPins.emplace_back(child->GetGameObject()->GetComponent<BowlingPin>());
    bowlingPinsPositions.push_back(child->GetLocalPosition());
    bowlingPinsRotations.push_back(child->GetLocalRotation());
  }
}

void FinishPlatform::SetActivated(bool state) {
  // Covers a switch that comes before the level's init: without the recorded poses, the pins could
  // not be put back and the camera would fly to the zero position.
  if (!initilized) Init();
  isActivated = state;
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(state);
  if (state) {
    OpenBarrier();
  } else {
    // An opening still under way would swing the barrier of a switched-off platform open.
    StopTweenBarrier();
    SetBarrier(0);
    ResetBowlingPins();
    StopFinishCamera();
  }
  UpdateMaterials();
}

void FinishPlatform::OnLevelReset() {
  SetActivated(true);
  // Switching on leaves the pins alone, so a reset has to stand them up itself.
  ResetBowlingPins();
}

void FinishPlatform::OpenBarrier() {
  StopTweenBarrier();
  SetBarrier(0);
  // The getter and setter run long after this function has returned, so they share the number
  // through a pointer that both keep alive.
  auto value = std::make_shared<float>(0);
  tweenBarrier = engine::Tweens::To([value] { return *value; },
                                    [this, value](const float& step) {
                                      *value = step;
                                      SetBarrier(step);
                                    },
                                    1.0f, BARRIER_SECONDS)
                     .SetEase(engine::EaseType::OutSine)
                     .SetDelay(BARRIER_DELAY)
                     .SetTarget(this);
}

// The wings turn by opposite angles about their local z axis: at 0.5 the left one stands at -45
// degrees and the right one at 45. The left wing also keeps a half turn about y, which must be
// written each time because all three angles are replaced.
void FinishPlatform::SetBarrier(float value) {
  if (engine::GameObject* wing = barrierLeft.Get()) {
    wing->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, 180, -WING_DEGREES * value));
  }
  if (engine::GameObject* wing = barrierRight.Get()) {
    wing->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, 0, WING_DEGREES * value));
  }
}

// Poses are restored in local space, so the pins return to their places on the platform even if it
// has moved since Init.
void FinishPlatform::ResetBowlingPins() {
  const auto count = static_cast<size_t>(bowlingPinsCount);
  for (size_t i = 0; i < count && i < bowlingPins.size(); ++i) {
    BowlingPin* pin = bowlingPins[i].Get();
    if (!pin) continue;
    engine::Transform* pose = pin->GetTransform();
    pose->SetLocalPosition(bowlingPinsPositions[i]);
    pose->SetLocalRotation(bowlingPinsRotations[i]);
    pin->isActivated = false;
    pin->ResetRigidbody();
  }
}

// Ends any earlier flight first, then switches the camera on. Without a game camera, the flight
// starts from wherever the finish camera stands.
void FinishPlatform::StartFinishCamera(engine::Camera* gameCamera) {
  StopFinishCamera();
  engine::Camera* camera = finishCamera.Get();
  if (!camera) return;
  engine::Transform* pose = camera->GetTransform();
  camera->GetGameObject()->SetActive(true);
  if (gameCamera) {
    const engine::Transform* from = gameCamera->GetTransform();
    pose->SetPositionAndRotation(from->GetPosition(), from->GetRotation());
  }
  const engine::Vector3 authored = engine::Quat::EulerAngles(finishCameraRotation);
  const engine::Vector3 endAngles(Positive(authored.x), Positive(authored.y), Positive(authored.z));
  // Euler angles tweened as numbers, so the camera may turn the long way and past a full circle.
  engine::Tween turn =
      engine::Tweens::To([pose] { return pose->GetEulerAngles(); },
                         [pose](const engine::Vector3& angles) { pose->SetEulerAngles(angles); },
                         endAngles, CAMERA_SECONDS)
          .SetEase(engine::EaseType::InOutQuad);
  tweenFinishCamera = engine::Tweens::CreateSequence();
  tweenFinishCamera.Append(engine::Tweens::Move(pose, finishCameraPosition, CAMERA_SECONDS)
                               .SetEase(engine::EaseType::InOutQuad));
  // Joined rather than appended, so the turn runs alongside the move and both end after the same
  // CAMERA_SECONDS.
  tweenFinishCamera.Join(turn);
  tweenFinishCamera.SetTarget(this);
  tweenFinishCamera.Play();
}

// Can be called with no flight under way; the camera's object is switched off either way.
void FinishPlatform::StopFinishCamera() {
  tweenFinishCamera.Kill();
  tweenFinishCamera = engine::Sequence();
  if (engine::Camera* camera = finishCamera.Get()) camera->GetGameObject()->SetActive(false);
}

// The middle and the margins get their whole material list replaced, so the order here must match
// the renderer's slots: two for the middle, three for each margin.
void FinishPlatform::UpdateMaterials() {
  const bool on = isActivated;
  if (engine::Renderer* renderer = rendMiddle.Get()) {
    renderer->SetSharedMaterials(on ? std::vector{matMiddleTileOn, matLedOn}
                                    : std::vector{matMiddleTileOff, matLedOff});
  }
  for (const auto& margin : {rendMarginLeft, rendMarginRight}) {
    if (engine::Renderer* renderer = margin.Get()) {
      renderer->SetSharedMaterials(on ? std::vector{matMarginOn, matMarginTileOn, matLedOn}
                                      : std::vector{matMarginOff, matMarginTileOff, matLedOff});
    }
  }
  const std::shared_ptr<engine::Material>& lock = on ? matBarrierLockOpened : matBarrierLockClosed;
  // The lock sits in a different slot on each wing, 2 on the left and 1 on the right; the wings'
  // other slots keep their materials.
  SetMaterial(rendBarrierLeft.Get(), 2, lock);
  SetMaterial(rendBarrierRight.Get(), 1, lock);
}

void FinishPlatform::SetMaterial(engine::Renderer* renderer, int index,
                                 std::shared_ptr<engine::Material> material) {
  if (!renderer || index < 0) return;
  // The list is read, changed in one slot and set again as a whole, which leaves the neighbouring
  // slots untouched.
  std::vector<std::shared_ptr<engine::Material>> materials = renderer->GetSharedMaterials();
  if (static_cast<size_t>(index) >= materials.size()) return;
  materials[static_cast<size_t>(index)] = std::move(material);
  renderer->SetSharedMaterials(std::move(materials));
}

// The height follows the middle piece's own up axis, so on a tilted platform the point leans with
// it. Without a middle piece the result is the zero point.
OrientedPoint FinishPlatform::GetFinishPoint() const {
  const engine::GameObject* middle = bobyMiddle.Get();
  if (!middle) return OrientedPoint::zero();
  const engine::Transform* pose = middle->GetTransform();
  return OrientedPoint(pose->GetPosition() + pose->Up() * FINISH_POINT_HEIGHT, pose->GetRotation());
}

void FinishPlatform::StopTweenBarrier() {
  tweenBarrier.Kill();
  tweenBarrier = engine::Tween();
}

void FinishPlatform::OnDisable() { StopTweenBarrier(); }

void FinishPlatform::OnDestroy() {
  // The barrier tween's setter calls back into this object, so it must not outlive it.
  StopTweenBarrier();
  tweenFinishCamera.Kill();
  LevelPart::OnDestroy();
}

// Needs no recorded poses, so it marks itself initialised instead of calling Init.
void FinishPlatformRaces::SetActivated(bool state) {
  initilized = true;
  isActivated = state;
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(state);
}

void FinishPlatformRaces::OnLevelReset() {
  SetActivated(true);
  engine::ParticleSystem* particles = finishParticles.Get();
  if (particles && particles->IsPlaying()) particles->Stop();
}

void FinishPlatformRaces::PlayFinishParticles() {
  engine::ParticleSystem* particles = finishParticles.Get();
  if (!particles) return;
  // A burst still playing is stopped first, so that a repeated call starts a new one.
  if (particles->IsPlaying()) particles->Stop();
  particles->Play();
}

}  // namespace game
