#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "src/level/MovingObject.h"

namespace game {

// A kinematic hammer swinging about its local up axis: a forward leg turns it from
// +rotationAngle to -rotationAngle degrees off its rest rotation, a backward leg back again, so a
// yoyo makes a pendulum. Its head collides through the capsule or, with useCylinderCollider, the
// cylinder collider, never both; physics switches every collider on its object.
class Hammer : public MovingObject {
 public:
  static constexpr std::string_view TYPE_NAME = "Hammer";

  engine::Ref<engine::Rigidbody> rigidbody;
  // The world rotation at rest, captured by Init.
  engine::Quaternion initialRotation{1, 0, 0, 0};
  // Half the swing, in degrees.
  float rotationAngle = 0;
  bool useCylinderCollider = false;
  engine::Ref<engine::Collider> colliderCapsule;
  engine::Ref<engine::Collider> colliderCylinder;
  bool initialized = false;
  std::vector<engine::Ref<engine::Collider>> colliders;
  engine::Ref<engine::Renderer> theRenderer;

  // Collects the object's colliders and the rest rotation; once.
  void Init();
  // The swing angle (degrees off the rest rotation) for leg progress t in direction d.
  float SwingAngle(float t, int direction) const;

  // Nothing at level init: the first reset or physics switch initialises.
  void OnLevelInit() override {}
  void OnLevelReset() override;
  void OnLevelEnablePhysics(bool state) override;
  void UpdateObject(float currentT, int currentDirection) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        MovingObject::Fields(),
        std::make_tuple(engine::Field("rigidbody", &Hammer::rigidbody),
                        engine::Field("rotationAngle", &Hammer::rotationAngle),
                        engine::Field("useCylinderCollider", &Hammer::useCylinderCollider),
                        engine::Field("colliderCapsule", &Hammer::colliderCapsule),
                        engine::Field("colliderCylinder", &Hammer::colliderCylinder),
                        engine::Field("theRenderer", &Hammer::theRenderer)));
  }

 private:
  void ApplyHeadChoice();
};

}  // namespace game
