/*
 * Turns the pending swipe into a push on the ball, while the force model itself sits in BallModel.
 * HandleInput passes its gates in order: input allowed, processor present, no pad input handled,
 * swipe long enough. The static methods forward to BallModel unchanged.
 */
#include "src/ball/body/PhysicalSphereNormalActuator.h"

#include "engine/math/Vec3.h"
#include "engine/physics/Rigidbody.h"
#include "src/ball/body/BallModel.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/input/GameInputProcessor.h"
#include "src/foundation/GameConfig.h"

namespace game {

using engine::Vec3;
using engine::Vector3;

void PhysicalSphereNormalActuator::HandleInput(PhysicalSphereProperties& p) {
  // The pending swipe stays in the processor until input is allowed again.
  if (!p.allowInput || p.autoBraking) return;
  GameInputProcessor* processor = inputProcessor();
  if (!processor) return;
  if (HandleDPadInput(*processor, p)) return;
  const Vector3 vantuInput = processor->ConsumeVantuInput();
  // The squared length is compared, so the cut-off is a swipe of 1e-5. The swipe is already
  // consumed here, so a shorter one is dropped, and the first-touch check is skipped with it.
  if (Vec3::SqrMagnitude(vantuInput) < 1e-10f) return;
  BallModel::Push(vantuInput, p);
  PhysicalSphere::CheckSphereFirstTouch(p);
}

void PhysicalSphereNormalActuator::Push(const Vector3& vantuInput, PhysicalSphereProperties& p) {
  BallModel::Push(vantuInput, p);
}
void PhysicalSphereNormalActuator::ApplyGroundForce(const Vector3& vantuInput,
                                                    PhysicalSphereProperties& p) {
  BallModel::ApplyGroundForce(vantuInput, p);
}
void PhysicalSphereNormalActuator::ApplyAirForce(const Vector3& vantuInput,
                                                 PhysicalSphereProperties& p) {
  BallModel::ApplyAirForce(vantuInput, p);
}

}  // namespace game
