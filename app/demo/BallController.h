#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Rigidbody;
}

namespace vantu {

// Rolls the demo ball: arrow keys or WASD, or dragging with the left mouse button, push it
// along the ground relative to the camera's view. A ball that falls off the course starts over.
class BallController : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "BallController";

  float acceleration = 14;     // m/s^2 at full input
  float dragPixelsFull = 120;  // drag distance from the press point that counts as full input
  float fallLimit = -15;       // m: below this the ball goes back to the start
  engine::Vector3 start{0};

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Vector2 ReadInput();

  engine::Rigidbody* body = nullptr;
  engine::Vector3 push{0};
  engine::Vector3 pressPoint{0};
};

}  // namespace vantu
