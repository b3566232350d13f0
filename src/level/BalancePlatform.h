#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/JointMotor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "src/level/MovingObject.h"

namespace game {

// A board on a hinge along its local right axis that tilts under the ball within
// +-platformAngle degrees and rights itself once left alone: from the tenth physics step after the
// last contact ended a hinge motor turns it back, harder the further it leans. With
// automaticMovement it is instead a kinematic MovingObject tilting from +platformAngle to
// -platformAngle along its leg curve.
//
// The motor in the engine's units: the hinge angle a is read in degrees, the target velocity is
// -(a x |a|) degrees per second and the force min(4 |a|, 20) newton-metres, which is what
// engine::JointMotor takes (it converts the speed to radians for the physics library itself), so
// the values go to the joint unchanged. Within 0.5 degrees of level the motor is off.
class BalancePlatform : public MovingObject {
 public:
  static constexpr std::string_view TYPE_NAME = "BalancePlatform";
  // Steps after the last contact before the motor rights the board, and the count's cap.
  static constexpr int RIGHTING_WAIT = 10;
  static constexpr int WAIT_CAP = 50000;
  // Degrees within which the board is left alone; the motor's force limit (N m).
  static constexpr float REST_ANGLE = 0.5f;
  static constexpr float MAX_FORCE = 20;

  engine::Ref<engine::Renderer> rendererPlatfrom;
  engine::Ref<engine::Renderer> rendererNutMoving1;
  engine::Ref<engine::Renderer> rendererNutMoving2;
  engine::Ref<engine::Renderer> rendererNutStationary1;
  engine::Ref<engine::Renderer> rendererNutStationary2;
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::HingeJoint> platformHinge;
  // Bodies touching the board now; never below 0.
  int contacts = 0;
  // Physics steps since the last contact ended.
  int wait = 10;
  // Touched since it last came to rest.
  bool activated = false;
  engine::Quaternion initialRotation{1, 0, 0, 0};
  float platformAngle = 0;
  bool automaticMovement = false;
  bool initialized = false;
  engine::Ref<engine::Collider> theCollider;

  // Whether the motor runs for hinge angle a (degrees), and with what.
  static bool MotorFor(float angle, engine::JointMotor& motor);

  // Finds its collider, captures its rest rotation and, unless automatic, sets up its hinge; once.
  void Init();
  void UpdatePlatformHinge();

  void OnLevelInit() override { Init(); }
  void OnLevelReset() override;
  void OnLevelEnablePhysics(bool state) override;
  void OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) override;
  void OnFixedUpdate() override;
  void UpdateObject(float currentT, int currentDirection) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        MovingObject::Fields(),
        std::make_tuple(
            engine::Field("rendererPlatfrom", &BalancePlatform::rendererPlatfrom),
            engine::Field("rendererNutMoving1", &BalancePlatform::rendererNutMoving1),
            engine::Field("rendererNutMoving2", &BalancePlatform::rendererNutMoving2),
            engine::Field("rendererNutStationary1", &BalancePlatform::rendererNutStationary1),
            engine::Field("rendererNutStationary2", &BalancePlatform::rendererNutStationary2),
            engine::Field("rigidbody", &BalancePlatform::rigidbody),
            engine::Field("platformHinge", &BalancePlatform::platformHinge),
            engine::Field("platformAngle", &BalancePlatform::platformAngle),
            engine::Field("automaticMovement", &BalancePlatform::automaticMovement)));
  }

 private:
  void MotorOff();
};

}  // namespace game
