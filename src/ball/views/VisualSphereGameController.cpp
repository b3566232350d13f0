/*
 * Makes a ball view follow a physics target. FixedUpdate turns the heading container toward the
 * travel direction and adds spin; LateUpdate puts the view at the target's position plus an
 * offset, leans the tilt container to the ground and feeds the jetpack display. The arrive tween
 * writes that offset and the view's scale rather than a position, so the flight keeps up with a
 * moving target. Rewind, skip and finish are handed to animator components, fetched or added on
 * first use. A view and a target must be set first; without a target the per-frame work is
 * skipped.
 */
#include "src/ball/views/VisualSphereGameController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/views/FinishAnimator.h"
#include "src/ball/views/RewindAnimator.h"
#include "src/ball/views/SkipAnimator.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ObjectExtensions.h"

namespace game {

namespace {

using engine::Quat;
using engine::Quaternion;
using engine::Vec3;
using engine::Vector3;

// Exact at both ends, so a flight that reaches 1 lands exactly on its end.
Vector3 Blend(const Vector3& from, const Vector3& to, float t) { return from * (1 - t) + to * t; }

// Looking along the direction with the world up; identity for a direction of length 1e-5 or less.
Quaternion LookAlong(const Vector3& direction) {
  const float length = Vec3::Magnitude(direction);
  // Guards the division below, which would give NaN for a zero vector.
  if (length <= 1e-5f) return Quat::IDENTITY;
  return Quat::LookRotation(direction / length, Vec3::UP);
}

bool IsJetpackMode(PhysicalSphere::PhysicsMode mode) {
  return mode == PhysicalSphere::PhysicsMode::jetpack ||
         mode == PhysicalSphere::PhysicsMode::jetpackButton;
}

}  // namespace

float VisualSphereGameController::HeadingFactor(float headingAngleFromUp, float relativeSpeed) {
  // A heading within one degree of level turns by a fixed quarter of the way per step. Otherwise
  // the share grows with the square of the speed: 0.3 gives 0.09, and 0.5 or more gives the cap of
  // 0.25.
  if (std::fabs(90 - headingAngleFromUp) <= 1) return 0.25f;
  return std::clamp(relativeSpeed * relativeSpeed, 0.0f, 0.25f);
}

float VisualSphereGameController::SpinDegreesPerStep(const Vector3& angularVelocity,
                                                     int headingDirection) {
  // Turning about the vertical is not rolling, so y is left out. A length has no sign, so the
  // direction supplies it: (3, 5, 4) with direction -1 gives -5.
  return Vec3::Magnitude(Vector3(angularVelocity.x, 0, angularVelocity.z)) *
         static_cast<float>(headingDirection);
}

void VisualSphereGameController::Hide() {
  // Comes before hiding so that a flight cut short does not leave its offset and scale on the view
  // for its next use.
  StopAnimations();
  if (VisualSphereView* sphereView = view.Get()) sphereView->SetActive(false);
}

void VisualSphereGameController::SetVantuTarget(VantuTarget* target) {
  vantuTarget = target;
  // The link runs both ways: the target needs to reach this controller as well. A null target just
  // ends the following.
  if (target) target->visualSphereController = this;
  UpdatePhysicsMode();
}

void VisualSphereGameController::UpdatePhysicsMode() {
  const VantuTarget* target = vantuTarget.Get();
  // Returning on an unchanged mode means ShowJetpack is called on a change, not on each update.
  if (!target || target->currentPhysicsMode == currentPhysicsMode) return;
  currentPhysicsMode = target->currentPhysicsMode;
  if (VisualSphereView* sphereView = view.Get()) {
    sphereView->ShowJetpack(IsJetpackMode(currentPhysicsMode));
  }
}

void VisualSphereGameController::FixedUpdate() { UpdatePivra(); }

void VisualSphereGameController::UpdatePivra() {
  const VantuTarget* target = vantuTarget.Get();
  if (!target) return;
  const float s = target->relativeVelocityMagnitude;
  const Vector3& w = target->angularVelocity;
  const Vector3& h = target->heading;
  const float d = static_cast<float>(target->headingDirection);

  const float lengths = Vec3::Magnitude(h);
  // Angle between heading and world up. The clamp matters because rounding can push the ratio just
  // past 1, where acos gives NaN; a heading of almost no length counts as 0 degrees.
  const float a = lengths < 1e-15f
                      ? 0.0f
                      : std::acos(std::clamp(h.y / lengths, -1.0f, 1.0f)) * engine::Mathf::RAD2DEG;
  // The roll axis crossed with up is the travel direction: an axis of (1, 0, 0) gives (0, 0, 1).
  if (Vec3::SqrMagnitude(w) >= 1e-10f) lookDirection = Vec3::Cross(w, Vec3::UP);
  // Close to standstill the roll axis is no guide, so the flattened heading replaces whatever was
  // set above.
  if (s < 0.001f) {
    lookDirection = Vector3(h.x, 0, h.z);
  } else {
    lookDirection.y = 0;
  }
  lookDirection *= d;

  const VisualSphereView* sphereView = view.Get();
  if (!sphereView) return;
  // A vertical heading at rest flattens to zero; the container then keeps its rotation instead of
  // swinging to the identity.
  if (Vec3::SqrMagnitude(lookDirection) >= 1e-10f) {
    if (engine::GameObject* heading = sphereView->headingContainer.Get()) {
      engine::Transform* t = heading->GetTransform();
      t->SetLocalRotation(
          Quat::Lerp(t->GetLocalRotation(), LookAlong(lookDirection), HeadingFactor(a, s)));
    }
  }
  if (engine::GameObject* spin = sphereView->spinContainer.Get()) {
    engine::Transform* t = spin->GetTransform();
    // Multiplying on the right turns the container about its own right axis, on top of the spin
    // gathered so far.
    t->SetLocalRotation(
        t->GetLocalRotation() *
        Quat::AngleAxis(SpinDegreesPerStep(w, target->headingDirection), Vec3::RIGHT));
  }
}

Quaternion VisualSphereGameController::WantedTilt() const {
  const VisualSphereView* sphereView = view.Get();
  const VantuTarget* target = vantuTarget.Get();
  const engine::GameObject* heading = sphereView ? sphereView->headingContainer.Get() : nullptr;
  if (!heading || !target) return Quat::IDENTITY;
  const Vector3 right = heading->GetTransform()->Right();
  // Without a usable ground normal the ball stands upright.
  const Vector3 normal =
      Vec3::SqrMagnitude(target->groundNormal) < 1e-10f ? Vec3::UP : target->groundNormal;
  // Keeps the heading while up follows the ground: right (1, 0, 0) and normal (0, 1, 0) give
  // forward (0, 0, 1). When right and normal are parallel the product vanishes, so world forward
  // stands in.
  const Vector3 forward = Vec3::Cross(right, normal);
  if (Vec3::SqrMagnitude(forward) < 1e-10f) return Quat::LookRotation(Vec3::FORWARD, normal);
  return Quat::LookRotation(forward, normal);
}

void VisualSphereGameController::LateUpdate() {
  const VantuTarget* target = vantuTarget.Get();
  VisualSphereView* sphereView = view.Get();
  if (!target || !sphereView) return;
  sphereView->GetTransform()->SetPosition(target->position + vantuTargetPositionOffset);

  if (engine::GameObject* tilt = sphereView->tiltContainer.Get()) {
    engine::Transform* t = tilt->GetTransform();
    const Quaternion wanted = WantedTilt();
    const Quaternion current = t->GetRotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. Within about
    // 0.16 degrees the tilt snaps to its goal.
    if (std::fmin(std::fabs(Quat::Dot(current, wanted)), 1.0f) > 0.999999f) {
      t->SetRotation(wanted);
    } else {
      const float angle = Quat::Angle(current, wanted);
      const float step = TILT_DEGREES_PER_SECOND * engine::Time::DeltaTime();
      // Slerp takes a share of the remaining angle, so step / angle gives a steady speed: a 3
      // degree step of 30 left is 0.1. The cap at 1 prevents overshooting.
      t->SetRotation(angle > 0 ? Quat::Slerp(current, wanted, std::fmin(1.0f, step / angle))
                               : wanted);
    }
  }
  if (IsJetpackMode(target->currentPhysicsMode)) {
    const float total = target->jetpackChargeTotalTime;
    sphereView->UpdateJetpack(target->usingJetPack,
                              total > 0 ? target->jetpackChargeTimeLeft / total : 0.0f);
  }
}

void VisualSphereGameController::Sync() {
  UpdatePivra();
  VisualSphereView* sphereView = view.Get();
  if (!sphereView) return;
  // Sets both rotations at once, without smoothing. Heading must come before tilt, because
  // WantedTilt reads the heading container's right axis.
  if (engine::GameObject* heading = sphereView->headingContainer.Get()) {
    heading->GetTransform()->SetLocalRotation(LookAlong(lookDirection));
  }
  if (engine::GameObject* tilt = sphereView->tiltContainer.Get()) {
    tilt->GetTransform()->SetRotation(WantedTilt());
  }
}

void VisualSphereGameController::StopAnimations() {
  if (FinishAnimator* finish = finishAnimator.Get()) finish->Stop();
  if (RewindAnimator* rewind = rewindAnimator.Get()) {
    if (rewind->IsPlaying()) rewind->Stop();
  }
  // The tween is killed before the offset and scale are reset, so it cannot write them again
  // afterwards.
  tweenArrive.Kill();
  vantuTargetPositionOffset = Vec3::ZERO;
  if (VisualSphereView* sphereView = view.Get()) {
    sphereView->GetTransform()->SetLocalScale(Vec3::ONE);
  }
}

void VisualSphereGameController::StartRewindAnimation(const OrientedPoint& destination) {
  VisualSphereView* sphereView = view.Get();
  if (!rewindAnimator && sphereView) {
    rewindAnimator =
        ObjectExtensions::GetOrAddComponent_<RewindAnimator>(*sphereView->GetGameObject());
  }
  RewindAnimator* rewind = rewindAnimator.Get();
  if (!rewind) return;
  // The animator is kept between plays, so its links and destination are set afresh before each
  // Play.
  rewind->visualSphereGameController = this;
  rewind->vantuTarget = vantuTarget;
  rewind->destination = destination;
  rewind->Play();
}

void VisualSphereGameController::StartSkipAnimation(const OrientedPoint& destination) {
  VisualSphereView* sphereView = view.Get();
  if (!skipAnimator && sphereView) {
    skipAnimator = ObjectExtensions::GetOrAddComponent_<SkipAnimator>(*sphereView->GetGameObject());
  }
  SkipAnimator* skip = skipAnimator.Get();
  if (!skip) return;
  skip->visualSphereGameController = this;
  skip->vantuTarget = vantuTarget;
  skip->destination = destination;
  skip->Play();
}

void VisualSphereGameController::StartFinishAnimation(const OrientedPoint& finishPoint) {
  VisualSphereView* sphereView = view.Get();
  if (!finishAnimator && sphereView) {
    finishAnimator =
        ObjectExtensions::GetOrAddComponent_<FinishAnimator>(*sphereView->GetGameObject());
  }
  FinishAnimator* finish = finishAnimator.Get();
  if (!finish) return;
  // Unlike rewind and skip, the finish animator is given no link to this controller, just the
  // target and the point.
  finish->vantuTarget = vantuTarget;
  finish->finishPoint = finishPoint;
  finish->Play();
}

void VisualSphereGameController::StartArriveFromAnimation(engine::Camera* camera,
                                                          const Vector3& screenPosition) {
  cam = camera;
  fromScreenPos = screenPosition;
  fromScale = Vector3(ARRIVE_FROM_SCALE);
  if (camera) camera->SetEnabled(true);
  if (VisualSphereView* sphereView = view.Get()) {
    sphereView->SetLayer(Layers::VantuSphereUITransition);
    // Hidden until the first tween step, so the view is not seen at full size on the target before
    // the flight begins.
    sphereView->SetActive(false);
  }
  // A flight still running has to end first, or two tweens would write the same offset and scale.
  tweenArrive.Kill();
  // The getter gives 0, so each flight starts from its beginning; the easing starts slowly and
  // speeds up toward the ball.
  tweenArrive = engine::Tweens::To([] { return 0.0f; },
                                   [this](float v) { SetArriveFromPositionTransition(v); }, 1.0f,
                                   ARRIVE_SECONDS)
                    .SetEase(engine::EaseType::InSine)
                    .SetTarget(this)
                    .OnComplete([this] { OnArriveFromCompleted(); });
}

void VisualSphereGameController::SetArriveFromPositionTransition(float v) {
  VisualSphereView* sphereView = view.Get();
  const VantuTarget* target = vantuTarget.Get();
  if (!sphereView || !target) return;
  sphereView->SetActive(true);
  const float t = engine::Mathf::Clamp01(v);
  const Vector3 position = target->position;
  const engine::Camera* camera = cam.Get();
  // Worked out anew on each step, so the start follows a moving camera. Without a camera the start
  // is the target itself, and just the scale changes.
  const Vector3 from =
      camera ? camera->ScreenPointToRay(fromScreenPos).GetPoint(ARRIVE_DISTANCE) : position;
  // LateUpdate adds the target's position back, so it is taken off here: from x 4 to a target at
  // 10, halfway is 7 and the offset -3. At t = 1 the offset is zero.
  vantuTargetPositionOffset = Blend(from, position, t) - position;
  sphereView->GetTransform()->SetLocalScale(Blend(fromScale, Vec3::ONE, t));
}

void VisualSphereGameController::OnArriveFromCompleted() {
  // Undoes what the start of the flight set up: the view returns to the ball layer and the
  // transition camera is switched off.
  if (VisualSphereView* sphereView = view.Get()) sphereView->SetLayer(Layers::VantuSphere);
  if (engine::Camera* camera = cam.Get()) camera->SetEnabled(false);
}

}  // namespace game
