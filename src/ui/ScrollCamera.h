#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"

namespace game {

// A camera that scrolls along its x axis over a map: a drag moves it against the finger, a
// release lets it coast with decaying speed, an elastic margin of springLengthX beyond each limit
// brakes it and sends it back (with no margin the limits are walls), and with snapping it settles
// on the nearest snapping point (a fast release moves one point on). Approaches ease towards their
// target and end within lerpStopTreshold of it without jumping the rest. All motion runs late in
// the frame on game time.
class ScrollCamera : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "ScrollCamera";

  enum class MoveType { none = 0, velocity = 1, target = 2 };

  // Raised once per drag when the camera has moved far enough, and at the end of such a drag.
  static engine::OwnedEvent<ScrollCamera>& OnDragStarted();
  static engine::OwnedEvent<ScrollCamera>& OnDragFinished();
  engine::OwnedEvent<ScrollCamera, int> OnStartSnappingToPointIndex;
  engine::OwnedEvent<ScrollCamera, int> OnSnappedToPointIndex;

  engine::Ref<engine::Camera> camera;  // the one on this object
  float lerpFactor = 6;
  float lerpStopTreshold = 1;
  float scrollFactor = 1;
  float inertiaAcceleration = 0.8f;
  float inertiaStopTreshold = 1;
  float inertialSwitchThreshold = 10;
  float springLengthX = 30;
  float minX = 0;
  float maxX = 120;
  float targetX = 0;
  float previousTime = 0;
  float velocityX = 0;  // world units per second
  bool haveInput = false;
  MoveType moveType = MoveType::none;
  bool interactable = false;
  bool enableSnapping = false;
  std::vector<float> snappingPointsX;
  int currentSnapPointIndex = 0;
  engine::Plane targetPlane;
  engine::Ref<engine::GameObject> targetPlaneReference;
  engine::Vector3 dragBeginPosition{0, 0, 0};
  bool dragStartFired = false;
  float dragStartTreshold = 1;  // squared distance
  engine::Vector3 prevInputPoint{0, 0, 0};

  void Awake() override;
  void LateUpdate() override;

  // Screen points in pixels, as the camera reads them.
  void DragBegin(const engine::Vector3& screenPoint);
  void DragContinue(const engine::Vector3& screenPoint);
  void DragEnd(const engine::Vector3& screenPoint);

  // Switching off ends a drag under way at its last point.
  void SetInteractable(bool value);
  // Outside the new limits the camera jumps back at once.
  void SetLimits(float min, float max);
  void GoTo(float x, bool instant);
  void SnapToClosestPoint();
  // The first of equally close points; 0 for an empty list.
  int GetClosestSnappingPointIndex(float x) const;
  void AssureLimits(bool instant);
  // 1 inside the limits, falling linearly to 0 at springLengthX beyond them.
  float GetSpringDampeningX() const;

  engine::Vector3 GetPosition() const;
  engine::Vector3 ProjectScreenPoint(const engine::Vector3& screenPoint,
                                     const engine::Plane& plane) const;
  float GetViewWidthOnTargetPlane() const;
  float GetViewHeightOnTargetPlane() const;

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("lerpFactor", &ScrollCamera::lerpFactor),
        engine::Field("lerpStopTreshold", &ScrollCamera::lerpStopTreshold),
        engine::Field("scrollFactor", &ScrollCamera::scrollFactor),
        engine::Field("inertiaAcceleration", &ScrollCamera::inertiaAcceleration),
        engine::Field("inertiaStopTreshold", &ScrollCamera::inertiaStopTreshold),
        engine::Field("inertialSwitchThreshold", &ScrollCamera::inertialSwitchThreshold),
        engine::Field("springLengthX", &ScrollCamera::springLengthX),
        engine::Field("minX", &ScrollCamera::minX), engine::Field("maxX", &ScrollCamera::maxX),
        engine::Field("interactable", &ScrollCamera::interactable),
        engine::Field("enableSnapping", &ScrollCamera::enableSnapping),
        engine::Field("snappingPointsX", &ScrollCamera::snappingPointsX),
        engine::Field("currentSnapPointIndex", &ScrollCamera::currentSnapPointIndex),
        engine::Field("targetPlaneReference", &ScrollCamera::targetPlaneReference),
        engine::Field("dragStartTreshold", &ScrollCamera::dragStartTreshold));
  }

 private:
  // Snapping with no points to snap to moves like a camera without snapping.
  bool Snaps() const { return enableSnapping && !snappingPointsX.empty(); }
  float X() const;
  void SetX(float x);
};

}  // namespace game
