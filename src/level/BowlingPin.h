#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class Checkpoint;

// A pin that notices being knocked over: moved more than 1 m from where its last reset left it,
// or turned more than 20 degrees, it marks itself once and says so. A pin that fell out of the
// world stops simulating.
class BowlingPin : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "BowlingPin";
  static constexpr float KNOCK_DISTANCE = 1;
  static constexpr float KNOCK_DEGREES = 20;
  static constexpr float LOST_BELOW = -1000;

  // With the pin's checkpoint (none for the finish platform's pins); raised only when heard.
  static engine::OwnedEvent<BowlingPin, Checkpoint*>& OnActivated();

  engine::Ref<Checkpoint> checkpoint;
  bool isActivated = false;
  // The local pose at the last reset.
  engine::Vector3 initialPosition{0, 0, 0};
  engine::Quaternion initialRotation{1, 0, 0, 0};

  engine::Rigidbody* theRigidbody();
  // Simulated again, at rest, at its transform's pose, which becomes the pose it is measured from.
  void ResetRigidbody();

  // Until its first reset a pin is measured from where it was made, not from the origin.
  void Awake() override;
  void FixedUpdate() override;

  // The angle between two rotations as the pin measures it, in degrees.
  static float TurnDegrees(const engine::Quaternion& a, const engine::Quaternion& b);

 private:
  engine::Ref<engine::Rigidbody> _theRigidbody;
};

}  // namespace game
