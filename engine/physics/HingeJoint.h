#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/json/JsonReadContext.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/JointLimits.h"
#include "engine/physics/JointMotor.h"
#include "engine/physics/JointSpring.h"
#include "engine/resources/ResourceJsonTraits.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;
namespace detail {
struct JointEntry;
}

// Lets the Rigidbody on this object turn only about one axis through an anchor, relative to the
// connected body or, without one, to the world. The joint is made from the poses at the next
// physics step after it was enabled (angle 0 there) and is remade when the anchor, axis or
// connected body change. It breaks (and destroys itself) when holding needs more than the break
// force or torque. Destroying it (DestroyImmediate for at once) frees the bodies.
class HingeJoint final : public Component {
 public:
  HingeJoint() = default;
  HingeJoint(const HingeJoint& other);
  ~HingeJoint() override;

  Rigidbody* GetConnectedBody() const { return connectedBody.Get(); }
  void SetConnectedBody(Rigidbody* body);
  // In this object's local space.
  const Vector3& GetAnchor() const { return anchor; }
  void SetAnchor(const Vector3& value);
  const Vector3& GetAxis() const { return axis; }
  void SetAxis(const Vector3& value);

  bool GetUseLimits() const { return useLimits; }
  void SetUseLimits(bool value);
  const JointLimits& GetLimits() const { return limits; }
  void SetLimits(const JointLimits& value);
  bool GetUseMotor() const { return useMotor; }
  void SetUseMotor(bool value);
  const JointMotor& GetMotor() const { return motor; }
  void SetMotor(const JointMotor& value);
  bool GetUseSpring() const { return useSpring; }
  void SetUseSpring(bool value);
  const JointSpring& GetSpring() const { return spring; }
  void SetSpring(const JointSpring& value);

  float GetBreakForce() const { return breakForce; }
  void SetBreakForce(float value);
  float GetBreakTorque() const { return breakTorque; }
  void SetBreakTorque(float value);
  bool GetEnableCollision() const { return enableCollision; }
  // Whether the two jointed bodies still collide with each other (off by default).
  void SetEnableCollision(bool value);

  // Degrees from the rest pose, positive by the right-hand rule about the axis; 0 until the
  // joint exists.
  float GetAngle() const;
  // Degrees per second about the axis.
  float GetVelocity() const;

  void OnEnable() override;
  void OnDisable() override;

  // Template fields. The connected body is a reference inside the template ({"ref": "Frame"});
  // the break limits stay unbreakable unless given.
  static constexpr auto Fields() {
    return std::make_tuple(
        Field("connectedBody", &HingeJoint::connectedBody), Field("anchor", &HingeJoint::anchor),
        Field("axis", &HingeJoint::axis), Field("useLimits", &HingeJoint::useLimits),
        Field("limits", &HingeJoint::limits), Field("useMotor", &HingeJoint::useMotor),
        Field("motor", &HingeJoint::motor), Field("useSpring", &HingeJoint::useSpring),
        Field("spring", &HingeJoint::spring), Field("breakForce", &HingeJoint::breakForce),
        Field("breakTorque", &HingeJoint::breakTorque),
        Field("enableCollision", &HingeJoint::enableCollision));
  }
  // An axis of length 0 turns about nothing; negative break limits break at once.
  bool CheckFields(JsonReadContext& context) const;

 private:
  friend class PhysicsSystem;

  void StructureChanged();
  void DriveChanged();

  Ref<Rigidbody> connectedBody;
  Vector3 anchor{0, 0, 0};
  Vector3 axis{1, 0, 0};
  bool useLimits = false;
  JointLimits limits;
  bool useMotor = false;
  JointMotor motor;
  bool useSpring = false;
  JointSpring spring;
  float breakForce = std::numeric_limits<float>::infinity();
  float breakTorque = std::numeric_limits<float>::infinity();
  bool enableCollision = false;
  PhysicsSystem* system = nullptr;
  detail::JointEntry* entry = nullptr;
};

}  // namespace engine
