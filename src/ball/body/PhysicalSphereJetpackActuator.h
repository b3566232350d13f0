#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"
#include "src/ball/body/PhysicalSphereActuatorBase.h"

namespace game {

// Swipe control plus a jetpack that fires when a press meets the activation rule kept in the
// ball's state record. The charge lives in the record, so it survives a change of actuator.
class PhysicalSphereJetpackActuator final : public PhysicalSphereActuatorBase {
 public:
  // Values are stored in the record and cycled by the developer scene: never renumber.
  enum class JetpackActivationType : int32_t {
    old = 0,
    air = 1,
    a_on = 2,
    t2m0 = 3,
    t3mm = 4,
    t2mg = 5,
  };
  struct ActivationRule {
    float minimumHoldTime;    // seconds since the drag started
    float movementThreshold;  // compared with the running swipe value
  };
  // Unknown values read as `old`.
  static ActivationRule RuleFor(JetpackActivationType type);

  void HandleInput(PhysicalSphereProperties& physicalProperties) override;

  static void ApplyUpForce(const engine::Vector3& vantuInput,
                           PhysicalSphereProperties& physicalProperties, float forceMultiplier);

  bool wasTouching = false;
  bool didMoveInCurrentGesture = false;
  float InputSimpleMovingAverage = 0;
  int32_t steps = 0;
};

}  // namespace game
