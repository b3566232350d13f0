/*
 * Moves a camera along x in response to drags, limits and snapping points. The drag methods only
 * record input and velocity; LateUpdate turns them into motion, either coasting by velocityX or
 * easing towards targetX, with moveType telling which. DragEnd, GoTo and SnapToClosestPoint choose
 * the target, and the instant form of GoTo is the one move made outside LateUpdate. Drag events
 * are shared by all cameras, while snapping events belong to one.
 */
#include "src/ui/ScrollCamera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"
#include "engine/ui/EventSystem.h"
#include "src/foundation/Layers.h"

namespace game {

// One event for all cameras, created on first use. It carries no argument, so a listener isn't
// told which camera was dragged.
engine::OwnedEvent<ScrollCamera>& ScrollCamera::OnDragStarted() {
  static engine::OwnedEvent<ScrollCamera> event;
  return event;
}

engine::OwnedEvent<ScrollCamera>& ScrollCamera::OnDragFinished() {
  static engine::OwnedEvent<ScrollCamera> event;
  return event;
}

void ScrollCamera::Awake() {
  camera = GetComponent<engine::Camera>();
  if (!camera) {
    engine::Log::Warning("[ScrollCamera] " + GetGameObject()->GetName() +
                         ": no camera on the object; drags cannot be projected");
  }
  // The plane passes through the reference and faces against its forward axis; without a reference
  // it is the z = 0 plane. Drags are measured on it, and it is set only here, so moving the
  // reference later has no effect.
  if (targetPlaneReference) {
    const engine::Transform* reference = targetPlaneReference->GetTransform();
    targetPlane = engine::Plane(-reference->Forward(), reference->GetPosition());
  } else {
    targetPlane = engine::Plane(engine::Vector3(0, 0, -1), engine::Vector3(0, 0, 0));
  }
}

float ScrollCamera::X() const { return GetTransform()->GetPosition().x; }

void ScrollCamera::SetX(float x) {
  engine::Vector3 position = GetTransform()->GetPosition();
  position.x = x;
  GetTransform()->SetPosition(position);
}

void ScrollCamera::DragBegin(const engine::Vector3& screenPoint) {
  // A drag that starts on an interface element belongs to that element, unless it is part of the
  // map itself.
  const engine::EventSystem* events = engine::EventSystem::Current();
  const engine::GameObject* selected = events ? events->GetCurrentSelectedGameObject() : nullptr;
  const bool allowed = !selected || selected->GetLayer() == Layers::UIMap;
  if (!allowed || !interactable) return;
  prevInputPoint = screenPoint;
  previousTime = 0;
  velocityX = 0;
  haveInput = true;
  dragStartFired = false;
  dragBeginPosition = GetPosition();
}

void ScrollCamera::DragContinue(const engine::Vector3& screenPoint) {
  if (!haveInput) return;
  const float a = ProjectScreenPoint(prevInputPoint, targetPlane).x;
  const float b = ProjectScreenPoint(screenPoint, targetPlane).x;
  const float now = engine::Time::GameTime();
  const float elapsed = now - previousTime;
  velocityX = elapsed < 1e-5f ? 0.0f : (a - b) / elapsed;
  prevInputPoint = screenPoint;
  previousTime = now;
}

void ScrollCamera::DragEnd(const engine::Vector3& screenPoint) {
  if (!haveInput) return;
  prevInputPoint = screenPoint;
  previousTime = engine::Time::GameTime();
  // velocityX is kept, since coasting and the fast-release test in SnapToClosestPoint need it. A
  // press that never moved the camera far enough raises no finish event, so starts and finishes
  // stay paired.
  haveInput = false;
  if (dragStartFired) OnDragFinished().Raise();
  if (enableSnapping) SnapToClosestPoint();
}

void ScrollCamera::LateUpdate() {
  if (haveInput) {
    // Set every frame of a drag, so touching the map takes over from a glide or a snap under way.
    moveType = MoveType::velocity;
    if (!dragStartFired) {
      const engine::Vector3 moved = GetPosition() - dragBeginPosition;
      // Compares squared lengths: a threshold of 4 means 2 units of camera travel.
      if (engine::Vec3::Dot(moved, moved) > dragStartTreshold) {
        dragStartFired = true;
        OnDragStarted().Raise();
      }
    }
  } else if (moveType == MoveType::velocity && std::fabs(velocityX) < inertialSwitchThreshold) {
    // Sends a slow camera back only if it is outside the limits. inertialSwitchThreshold should
    // stay above inertiaStopTreshold (10 and 1 by default), or the coasting could end out there
    // before this check acts.
    AssureLimits(false);
  }

  const float dt = engine::Time::DeltaTime();
  if (moveType == MoveType::velocity) {
    velocityX *= GetSpringDampeningX();
    float x = X() + velocityX * dt * scrollFactor;
    // Without a margin there is nothing to pull the camera back: the limits are walls.
    if (springLengthX <= 0) x = engine::Mathf::Clamp(x, minX, maxX);
    SetX(x);
    // Applied per frame, not per second: at 0.8 a speed of 100 becomes 80, then 64. It also runs
    // during a drag, so the camera slows under a finger that sends no new points.
    velocityX *= inertiaAcceleration;
    if (!haveInput && std::fabs(velocityX) < inertiaStopTreshold) moveType = MoveType::none;
  }
  if (moveType == MoveType::target) {
    const float x = X();
    // Covers a share of the remaining way: 0.02 seconds at factor 6 is 0.12, so from 0 towards 100
    // it reaches 12. The clamp keeps a long frame from overshooting.
    const float moved = x + (targetX - x) * engine::Mathf::Clamp(dt * lerpFactor, 0.0f, 1.0f);
    SetX(moved);
    if (std::fabs(moved - targetX) < lerpStopTreshold) {
      moveType = MoveType::none;
      if (Snaps()) OnSnappedToPointIndex.Raise(currentSnapPointIndex);
    }
  }
}

void ScrollCamera::SetInteractable(bool value) {
  interactable = value;
  if (!value && haveInput) DragEnd(prevInputPoint);
}

void ScrollCamera::SetLimits(float min, float max) {
  minX = min;
  maxX = max;
  AssureLimits(true);
}

void ScrollCamera::GoTo(float x, bool instant) {
  // Snapping replaces x by the nearest point without clamping it, so the points should lie within
  // the limits.
  if (Snaps()) {
    currentSnapPointIndex = GetClosestSnappingPointIndex(x);
    targetX = snappingPointsX[static_cast<size_t>(currentSnapPointIndex)];
  } else {
    targetX = engine::Mathf::Clamp(x, minX, maxX);
  }
  if (!instant) {
    moveType = MoveType::target;
    return;
  }
  SetX(targetX);
  if (Snaps() && OnSnappedToPointIndex.HasListeners()) {
    engine::Log::Info("Camera snapped to: " + std::to_string(currentSnapPointIndex));
    OnSnappedToPointIndex.Raise(currentSnapPointIndex);
  }
}

// The 0 returned for an empty list is not a valid index; callers check Snaps() before using it.
int ScrollCamera::GetClosestSnappingPointIndex(float x) const {
  int closest = 0;
  for (size_t i = 1; i < snappingPointsX.size(); ++i) {
    if (std::fabs(x - snappingPointsX[i]) <
        std::fabs(x - snappingPointsX[static_cast<size_t>(closest)])) {
      closest = static_cast<int>(i);
    }
  }
  return closest;
}

void ScrollCamera::SnapToClosestPoint() {
  // Nothing to settle on: the camera coasts and returns to its limits as without snapping.
  if (!Snaps()) return;
  int index = GetClosestSnappingPointIndex(X());
  const float fast = 2 * (camera ? camera->orthographicSize : 0.0f);
  // A fast release steps on only if the drag hasn't already reached another point. With points 0,
  // 40 and 80, current index 1, orthographicSize 5 and a release at 45 with velocity 30, the speed
  // exceeds 10 and the target becomes 80. The clamp below holds the step at either end.
  if (std::fabs(velocityX) > fast && index == currentSnapPointIndex) {
    index += velocityX >= 0 ? 1 : -1;
  }
  index = std::clamp(index, 0, static_cast<int>(snappingPointsX.size()) - 1);
  currentSnapPointIndex = index;
  moveType = MoveType::target;
  targetX = engine::Mathf::Clamp(snappingPointsX[static_cast<size_t>(index)], minX, maxX);
  OnStartSnappingToPointIndex.Raise(index);
}

void ScrollCamera::AssureLimits(bool instant) {
  const float x = X();
  // Passing x itself is enough: GoTo turns it into the nearer limit, or the nearest snapping
  // point.
  if (x < minX || x > maxX) GoTo(x, instant);
}

float ScrollCamera::GetSpringDampeningX() const {
  const float x = X();
  const float beyond = x > maxX ? x - maxX : (x < minX ? minX - x : 0.0f);
  if (beyond <= 0) return 1;
  // A layout without a margin has nothing to give beyond the limit (and must not divide by 0).
  if (springLengthX <= 0) return 0;
  // With maxX 120 and a margin of 30, x = 135 gives 1 - 15 / 30 = 0.5.
  return 1 - beyond / springLengthX;
}

engine::Vector3 ScrollCamera::GetPosition() const { return GetTransform()->GetPosition(); }

engine::Vector3 ScrollCamera::ProjectScreenPoint(const engine::Vector3& screenPoint,
                                                 const engine::Plane& plane) const {
  // Without a camera both ends of a drag project to the same position, so the velocity comes out
  // 0.
  if (!camera) return GetPosition();
  const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
  float enter = 0;
  plane.Raycast(ray, enter);
  return ray.GetPoint(enter);
}

// Takes |z| as the distance, so it holds for a perspective camera looking along z at the z = 0
// plane. At z = -10, a field of view of 60 degrees and aspect 2 the width is about 23.1, and the
// height below about 11.5.
float ScrollCamera::GetViewWidthOnTargetPlane() const {
  if (!camera) return 0;
  const float halfVertical = engine::Mathf::DEG2RAD * camera->fieldOfView / 2;
  const float halfHorizontal = std::atan(std::tan(halfVertical) * camera->Aspect());
  return 2 * std::fabs(GetPosition().z) * std::tan(halfHorizontal);
}

float ScrollCamera::GetViewHeightOnTargetPlane() const {
  if (!camera) return 0;
  const float halfVertical = engine::Mathf::DEG2RAD * camera->fieldOfView / 2;
  return 2 * std::fabs(GetPosition().z) * std::tan(halfVertical);
}

}  // namespace game
