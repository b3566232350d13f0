#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "src/ball/body/PhysicalSphereProperties.h"

namespace engine {
class Collision;
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace game {

class ActiveCollisions;
class VantuTarget;

// The rules every ball body obeys, over its properties record: the player's body, the opponents'
// bodies and the actuators all call these, so a third driver of the ball gets the same feel by
// calling them too. Nothing here keeps state.
class BallModel {
 public:
  BallModel() = delete;

  // The spin limit every ball body is held to.
  static constexpr float MAX_ANGULAR_VELOCITY = 53;

  // Handling, grip and the forward push's fade, read from the record.
  static float GetHandlingValue(const PhysicalSphereProperties& physicalProperties);
  static float GetGripValue(const PhysicalSphereProperties& physicalProperties);
  static float GetForceAttenuator(const PhysicalSphereProperties& physicalProperties);
  static engine::Vector3 GetConstrainedForceGround(
      const engine::Vector3& vantuInput, const PhysicalSphereProperties& physicalProperties);
  static engine::Vector3 GetConstrainedForceAir(const engine::Vector3& vantuInput,
                                                const PhysicalSphereProperties& physicalProperties);

  // The laws on their own, by value.
  static float HandlingValue(float relativeSpeed, float maxTopSpeed, float handling);
  static float ForceAttenuator(float speed, float topSpeed);
  // The swipe times `power` in the frame of the relative motion; only a forward part is
  // attenuated; a small swipe on a nearly resting ball is reduced to a nudge.
  static engine::Vector3 ConstrainForce(const engine::Vector3& vantuInput, float power,
                                        const engine::Vector3& relativeVelocity,
                                        float relativeVelocityMagnitude, float attenuator);

  // The swipe push (the record says what the forward push fades with): the ground push, then the
  // air push. Each half pushes only in its own state.
  static void Push(const engine::Vector3& vantuInput, PhysicalSphereProperties& physicalProperties);
  static void ApplyGroundForce(const engine::Vector3& vantuInput,
                               PhysicalSphereProperties& physicalProperties);
  static void ApplyAirForce(const engine::Vector3& vantuInput,
                            PhysicalSphereProperties& physicalProperties);

  // Pad and slider input (GameConfig::INPUT_TYPE above 1): x steers, y pushes.
  static void HandleDPadInputOnGround(const engine::Vector2& input,
                                      PhysicalSphereProperties& physicalProperties);
  static void HandleDPadInputInAir(const engine::Vector2& input,
                                   PhysicalSphereProperties& physicalProperties);
  static void SteerVelocity(float angles, PhysicalSphereProperties& physicalProperties);
  static void SteerAngularVelocity(float angles, PhysicalSphereProperties& physicalProperties);

  // The body settings every ball's rigid body gets at set-up: spin limit, mass, drags and sleep
  // speeds.
  static void SetPhysicalProperties(const PhysicalSphereProperties& physicalProperties);
  // The ground and air state of one physics step: grounded and slippery from the contacts,
  // airborne after the record's frame threshold, and the air phase into the target.
  static void UpdateStates(PhysicalSphereProperties& physicalProperties,
                           const ActiveCollisions& contacts, VantuTarget& target);
  // One physics step's motion into the record: velocities, the velocity relative to the moving
  // body it rides (returned; none off moving objects) and the heading, which follows the velocity
  // above `headingSpeedMin`.
  static engine::Rigidbody* MeasureMotion(PhysicalSphereProperties& physicalProperties,
                                          const ActiveCollisions& contacts,
                                          std::vector<const engine::Collision*>& scratch,
                                          float headingSpeedMin);
  // The record's motion and the body's pose into the ball's state record after a physics step.
  static void WriteTarget(const PhysicalSphereProperties& physicalProperties, bool isOnMovingObject,
                          VantuTarget& target);

  // `radius` is the ball's world radius; the test reaches a little beyond it.
  static bool IsGrounded(const engine::Vector3& position, float radius);
  // The collider's radius as the physics world sees it: it grows with the largest scale axis.
  static float WorldRadius(const engine::SphereCollider* collider);
  static engine::Rigidbody* GetRelativeMovingBody(const ActiveCollisions& contacts,
                                                  std::vector<const engine::Collision*>& scratch);
  // The most upward ground contact normal (straight up inside pipes, or with no contact). With
  // contacts but none on ground layers, the record keeps what it had; returns whether it wrote.
  static bool UpdateGroundNormal(const ActiveCollisions& contacts,
                                 std::vector<const engine::Collision*>& scratch,
                                 VantuTarget& target);
};

}  // namespace game
