/*
 * Runs a pickup from idle spin through collection to level reset, and adds what coin, banana and
 * bomb do differently. Collect marks the pickup taken, disables its trigger, then either hides the
 * container or starts a tween sequence that moves, turns and shrinks it; both routes end in
 * OnCollectComplete. Init captures the container's pose and OnLevelReset writes it back, so the
 * capture has to come before the first movement. `_isCollected` ties the parts together: it stops
 * the idle motion and, for a banana, starts the wait for its return.
 */
#include "src/level/Collectable.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/Layers.h"
#include "src/foundation/LevelTheme.h"
#include "src/level/Level.h"

namespace game {

using engine::EaseType;
using engine::Tweens;
using engine::Vector3;

namespace {

engine::Transform* Body(const engine::Ref<engine::GameObject>& container) {
  engine::GameObject* go = container.Get();
  return go ? go->GetTransform() : nullptr;
}

// A tween of 0 to 1 that hands each step's value to the setter.
engine::Tween Drive(std::function<void(float)> setter, float duration, EaseType ease) {
  return Tweens::To([] { return 0.0f; },
                    [setter = std::move(setter)](const float& value) { setter(value); }, 1.0f,
                    duration)
      .SetEase(ease);
}

}  // namespace

void Collectable::Init() {
  engine::Transform* body = Body(container);
  // Without a container `initilized` stays false, so the next reset or physics switch tries the
  // capture again.
  if (!body) return;
  initialPosition = body->GetPosition();
  initialRotation = body->GetRotation();
  initialScale = body->GetLocalScale();
  initilized = true;
}

void Collectable::Collect(bool instant) {
  _isCollected = true;
  if (engine::Collider* collider = trigger.Get()) collider->SetEnabled(false);
  if (instant) {
    OnCollectComplete();
  } else {
    DoAnimation();
  }
}

void Collectable::OnCollectComplete() {
  if (engine::GameObject* body = container.Get()) body->SetActive(false);
}

OrientedPoint Collectable::FlightFrame() const {
  // With no target the frame sits at the origin; with no camera it keeps the rotation of zero().
  const engine::Transform* to = target.Get();
  const engine::Camera* camera = cam.Get();
  OrientedPoint frame = OrientedPoint::zero();
  if (to) frame.position = to->GetPosition();
  if (camera) {
    const engine::Transform* view = camera->GetTransform();
    frame.rotation = engine::Quat::LookRotation(view->Forward(), view->Up());
  }
  return frame;
}

void Collectable::DoAnimation() {
  engine::Transform* body = Body(container);
  if (!body) {
    OnCollectComplete();
    return;
  }
  // Stored relative to the flight frame, so the path follows a target or camera that moves during
  // the flight. At t = 0 the first phase maps it back through the same kind of frame, and the
  // container leaves from where it stood.
  startPos = FlightFrame().InverseTransformPoint(body->GetPosition());
  StopTweens();
  engine::Sequence flight = Tweens::CreateSequence();
  flight.Append(Drive([this](float v) { ContainerMoveAboveTarget(v); }, FLIGHT_PHASE_SECONDS,
                      EaseType::OutQuad));
  flight.Append(
      Drive([this](float v) { ContainerMoveInTarget(v); }, FLIGHT_PHASE_SECONDS, EaseType::InQuad));
  // Inserted at 0.333 s, so the shrink runs beside the second move instead of after it. The spin
  // is inserted at 0 and spans both phases.
  flight.Insert(FLIGHT_PHASE_SECONDS, Drive([this](float v) { ContainerScale(v); },
                                            FLIGHT_PHASE_SECONDS, EaseType::InSine));
  flight.Insert(0,
                Drive([this](float v) { ContainerRotate(v); }, FLIGHT_SECONDS, EaseType::Linear));
  // Appended last, so the container is hidden when the 0.666 s are over.
  flight.AppendCallback([this] { OnCollectComplete(); });
  // Dies with the pickup, so no step reaches a destroyed one.
  flight.SetLink(GetGameObject());
  // Kept so that StopTweens can end the flight when the level resets or the pickup is destroyed.
  tweenCollect = flight;
  flight.Play();
}

void Collectable::StopTweens() {
  if (tweenCollect.IsActive()) tweenCollect.Kill();
  tweenCollect = engine::Sequence();
}

void Collectable::ContainerMoveAboveTarget(float value) {
  engine::Transform* body = Body(container);
  if (!body) return;
  const float t = std::clamp(value, 0.0f, 1.0f);
  // The tween has already eased the value, so a plain blend is enough: from the origin to the
  // default abovePos (0, 2, 0), t = 0.5 gives (0, 1, 0), one unit along the camera's up.
  body->SetPosition(FlightFrame().TransformPoint(startPos + (abovePos - startPos) * t));
}

void Collectable::ContainerMoveInTarget(float value) {
  engine::Transform* body = Body(container);
  if (!body) return;
  const float t = std::clamp(value, 0.0f, 1.0f);
  // Starts at abovePos, where the first phase ended, and shrinks the offset to zero: with a height
  // of 2, t = 0.25 leaves 1.5 and t = 1 is the target itself.
  body->SetPosition(FlightFrame().TransformPoint(abovePos * (1 - t)));
}

void Collectable::ContainerRotate(float value) {
  (void)value;
  engine::Transform* body = Body(container);
  if (!body) return;
  // The turn comes from frame time, not from the tween's value; at 720 degrees per second a 0.666
  // s flight makes about 480 degrees.
  body->Rotate(Vector3(0, 0, 1), engine::Time::DeltaTime() * collectRotateSpeed);
}

void Collectable::ContainerScale(float value) {
  engine::Transform* body = Body(container);
  if (!body) return;
  // Half of unit scale at the end, whatever the authored scale was.
  const float scale = 1 - 0.5f * std::clamp(value, 0.0f, 1.0f);
  body->SetLocalScale(Vector3(scale, scale, scale));
}

void Collectable::OnUpdate() {
  if (_isCollected) return;
  if (engine::Transform* body = Body(container)) {
    body->Rotate(Vector3(0, 0, 1), engine::Time::DeltaTime() * rotateSpeed);
  }
}

void Collectable::Update() { OnUpdate(); }

void Collectable::OnLevelReset() {
  if (!initilized) Init();
  // The flight has to end before the pose is restored, or its next step would move the container
  // away again.
  StopTweens();
  if (engine::GameObject* body = container.Get()) {
    body->SetActive(true);
    body->GetTransform()->SetPositionAndRotation(initialPosition, initialRotation);
    body->GetTransform()->SetLocalScale(initialScale);
  }
  if (engine::Collider* collider = trigger.Get()) collider->SetEnabled(true);
  _isCollected = false;
}

void Collectable::OnLevelEnablePhysics(bool state) {
  if (!initilized) Init();
  if (engine::Collider* collider = trigger.Get()) collider->SetEnabled(state);
}

void Collectable::OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) {
  if (type != CollectableTypes::coin) return;
  // The theme, its coin entry and the main material may each be absent; the coin then keeps its
  // present look.
  if (!levelTheme || !levelTheme->coin || !levelTheme->coin->main) return;
  SetMaterials({levelTheme->coin->main});
}

void Collectable::OnDestroy() {
  StopTweens();
  LevelPart::OnDestroy();
}

void CollectableCoin::SetMaterials(
    const std::vector<std::shared_ptr<engine::Material>>& materials) {
  // Looked up on first use and then kept. If the container or its child is missing, the reference
  // stays empty and the next call searches again.
  if (!coinRendered) {
    engine::Transform* body = Body(container);
    engine::Transform* flat = body ? body->Find("Coin_Flat") : nullptr;
    if (flat) coinRendered = flat->GetGameObject()->GetComponent<engine::Renderer>();
  }
  if (engine::Renderer* renderer = coinRendered.Get()) renderer->SetSharedMaterials(materials);
}

void CollectableBanana::OnLevelInit() {
  Collectable::OnLevelInit();
  if (engine::GameObject* banana = bananaObject.Get()) {
    // Captured here because regrowing sets the scale to zero, and both the reset and the growth
    // need the full size.
    initialBananaScale = banana->GetTransform()->GetLocalScale();
  }
}

void CollectableBanana::OnLevelReset() {
  Collectable::OnLevelReset();
  if (engine::GameObject* banana = bananaObject.Get()) {
    // A growth still running would keep writing the scale after the reset, so it is killed first.
    Tweens::Kill(banana->GetTransform());
    banana->GetTransform()->SetLocalScale(initialBananaScale);
  }
}

void CollectableBanana::Collect(bool instant) {
  Collectable::Collect(instant);
  collectTime = engine::Time::GameTime();
}

void CollectableBanana::OnUpdate() {
  if (!_isCollected) {
    // An angle of the clock, not a step: every banana of a level turns in time with the others.
    if (engine::Transform* body = Body(container)) {
      body->SetLocalRotation(
          engine::Quat::AngleAxis(engine::Time::GameTime() * rotateSpeed, Vector3(0, 0, 1)));
    }
    return;
  }
  // Strictly more than the interval must pass: with the default 1000, a banana taken at 20 returns
  // on the first update after 1020.
  if (engine::Time::GameTime() - collectTime <= respawnInterval) return;
  // Comes before the zero scale because it kills growth tweens and writes the full scale itself.
  // It also clears `_isCollected`, so this branch is not entered again until the next collect.
  OnLevelReset();
  if (engine::GameObject* banana = bananaObject.Get()) {
    banana->GetTransform()->SetLocalScale(Vector3(0, 0, 0));
    Tweens::Scale(banana->GetTransform(), initialBananaScale, GROW_SECONDS)
        .SetEase(EaseType::OutSine);
  }
}

void CollectableBomb::OnLevelInit() {
  Collectable::OnLevelInit();
  // Axis by axis: a magnitude of 10 to 59, then a sign.
  for (int axis = 0; axis < 3; ++axis) {
    const int magnitude = engine::Random::Range(10, 60);
    const int sign = engine::Random::Range(0, 2);
    // A sign draw of 0 keeps the magnitude and 1 negates it: 35 becomes 35 or -35. No axis ends up
    // at zero.
    rotateAxis[axis] = static_cast<float>(magnitude * (1 - 2 * sign));
  }
}

void CollectableBomb::OnLevelReset() {
  Collectable::OnLevelReset();
  proximityTriggered = false;
  rotateScale = 1;
}

void CollectableBomb::Collect(bool) {
  // A bomb never flies to the ball: it goes at once.
  Collectable::Collect(true);
  engine::Log::Info("BOOM!");
}

bool CollectableBomb::IsBall(const engine::Collider* other) {
  if (!other) return false;
  // The layer is read from the rigidbody's object when there is one, so a ball's child collider on
  // another layer still counts.
  const engine::Rigidbody* body = other->GetAttachedRigidbody();
  const engine::GameObject* go = body ? body->GetGameObject() : other->GetGameObject();
  return go && go->GetLayer() == Layers::VantuSphere;
}

void CollectableBomb::OnTriggerEnter(engine::Collider* other) {
  if (IsBall(other)) proximityTriggered = true;
}

void CollectableBomb::OnTriggerExit(engine::Collider* other) {
  if (IsBall(other)) proximityTriggered = false;
}

void CollectableBomb::OnUpdate() {
  // Before Init has run `initialPosition` is still the origin, and the writes below would move the
  // bomb there.
  if (!initilized || _isCollected) return;
  engine::Transform* body = Body(container);
  if (!body) return;
  const float dt = engine::Time::DeltaTime();
  if (proximityTriggered) {
    // Closes a share dt of the gap to 5: from 1, a step of 0.1 s gives 1.4. The clamp keeps a long
    // frame from overshooting.
    rotateScale += (5 - rotateScale) * std::clamp(dt, 0.0f, 1.0f);
    shakeScale += (1 - shakeScale) * std::clamp(2 * dt, 0.0f, 1.0f);
    Vector3 offset;
    offset.x = engine::Random::Range(-SHAKE_AMPLITUDE, SHAKE_AMPLITUDE);
    offset.y = engine::Random::Range(-SHAKE_AMPLITUDE, SHAKE_AMPLITUDE);
    offset.z = engine::Random::Range(-SHAKE_AMPLITUDE, SHAKE_AMPLITUDE);
    // Offset from the captured position, not the current one, so the shake can't drift; each axis
    // stays within 0.05.
    body->SetPosition(initialPosition + offset * shakeScale);
  } else {
    // Calms down five times as fast as it sped up: from 5, a step of 0.1 s gives 3.
    rotateScale += (1 - rotateScale) * std::clamp(5 * dt, 0.0f, 1.0f);
    shakeScale = 0;
    body->SetPosition(initialPosition);
  }
  body->Rotate(rotateAxis * (rotateScale * dt));
}

}  // namespace game
