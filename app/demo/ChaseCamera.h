#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Rigidbody;
}

namespace vantu {

// Follows a target from behind and above, turning to the direction it rolls once it moves
// fast enough, with a lag that smooths bumps.
class ChaseCamera : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "ChaseCamera";

  engine::Ref<engine::Transform> target;
  float distance = 7;
  float height = 3.2f;
  float lookAbove = 0.6f;
  float followRate = 4;    // 1/s: how quickly position and heading catch up
  float turnSpeed = 1.5f;  // m/s: below this the heading stays

  void Start() override;
  void LateUpdate() override;

 private:
  void Place(float blend);

  engine::Rigidbody* targetBody = nullptr;
  engine::Vector3 heading{0, 0, 1};
};

}  // namespace vantu
