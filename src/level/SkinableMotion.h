#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "src/foundation/OrientedPoint.h"
#include "src/level/MovingObject.h"
#include "src/level/Skinable.h"

namespace game {

// The two motions of the moving skinable obstacles, over the MovingObject timing.
namespace skinable_motion {

// The eased progress of a leg in direction d, clamped before and after easing.
float SwingProgress(const MovingObject& timing, float t, int d);
// The pose of a path at eased progress v in level space: consecutive poses blended linearly, the
// last one from v = 1 on. A path of one pose stays there; false (nothing to place) when empty.
bool PathPose(const std::vector<OrientedPoint>& path, float v, OrientedPoint& out);
// The level's placement: the pose of the obstacle's parent relative to its own parent.
OrientedPoint LevelLocation(const engine::GameObject& obstacle);

}  // namespace skinable_motion

// Obstacles that turn about their own up axis from their rest rotation (hammer, propeller,
// barrier). Their colliders and rest rotation are taken once, on the first reset or physics
// switch; the turn reaches the body through its kinematic move, so riders are carried.
template <class Derived, class Skins>
class SkinableRotating : public Skinable<Derived, MovingObject, Skins> {
 public:
  bool initialized = false;
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Quaternion initialRotation{1, 0, 0, 0};
  // Degrees.
  float rotationAngle = 0;
  // The colliders on the obstacle's own object.
  std::vector<engine::Ref<engine::Collider>> colliders;

  void Init() {
    colliders.clear();
    for (engine::Collider* collider :
         this->GetGameObject()->template GetComponents<engine::Collider>()) {
      colliders.emplace_back(collider);
    }
    initialRotation = this->GetTransform()->GetRotation();
    initialized = true;
  }

  void OnLevelReset() override {
    if (!initialized) Init();
    MovingObject::OnLevelReset();
  }

  void OnLevelEnablePhysics(bool state) override {
    if (!initialized) Init();
    for (const auto& entry : colliders) {
      if (engine::Collider* collider = entry.Get()) collider->SetEnabled(state);
    }
  }

  static auto MotionFields() {
    return std::make_tuple(engine::Field("rigidbody", &SkinableRotating::rigidbody),
                           engine::Field("rotationAngle", &SkinableRotating::rotationAngle));
  }

 protected:
  // The swing of the hammer law: +rotationAngle to -rotationAngle on a forward leg, back on a
  // backward one.
  float SwingAngle(float t, int d) const {
    return rotationAngle * static_cast<float>(d) *
           (1 - 2 * skinable_motion::SwingProgress(*this, t, d));
  }

  void ApplyAngle(float degrees) {
    engine::Rigidbody* body = rigidbody.Get();
    if (!body) return;
    body->MoveRotation(initialRotation *
                       engine::Quat::AngleAxis(degrees, engine::Vector3(0, 1, 0)));
  }
};

// Obstacles that travel along a path of poses in level space, placed by the level's placement
// taken at level init (slider, spike).
template <class Derived, class Skins>
class SkinablePath : public Skinable<Derived, MovingObject, Skins> {
 public:
  engine::Ref<engine::Rigidbody> rigidbody;
  // Level space; at least two poses, evenly spaced in progress.
  std::vector<OrientedPoint> path;
  OrientedPoint levelLocation = OrientedPoint::zero();

  // The moving platform's law: eased progress, reversed on backward legs.
  void UpdateObject(float currentT, int currentDirection) override {
    float v = this->LegValue(currentT, currentDirection);
    if (currentDirection <= 0) v = 1 - v;
    OrientedPoint local;
    if (!skinable_motion::PathPose(path, v, local)) {
      // Content at fault: said once, and the obstacle stays where it stands.
      if (!emptyPathReported) {
        emptyPathReported = true;
        engine::Log::Warning("[" + std::string(Derived::TYPE_NAME) + "] " +
                             this->GetGameObject()->GetName() + ": no path");
      }
      return;
    }
    engine::Rigidbody* body = rigidbody.Get();
    if (!body) return;
    const OrientedPoint world = levelLocation.TransformOrientedPoint(local);
    body->MovePosition(world.position);
    body->MoveRotation(world.rotation);
  }

  void BeforeLockedSkin() { CaptureLevelLocation(); }
  void CaptureLevelLocation() {
    levelLocation = skinable_motion::LevelLocation(*this->GetGameObject());
  }

  static auto MotionFields() {
    return std::make_tuple(engine::Field("rigidbody", &SkinablePath::rigidbody),
                           engine::Field("path", &SkinablePath::path));
  }

 private:
  bool emptyPathReported = false;
};

}  // namespace game
