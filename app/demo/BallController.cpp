/*
 * Turns keys and mouse drag into a camera-relative acceleration and applies it to the body. Update
 * stores the latest result in push, and FixedUpdate reads it, so several physics steps in one
 * frame use the same push.
 */
#include "app/demo/BallController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Vec2.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace vantu {

void BallController::Start() {
  body = GetComponent<engine::Rigidbody>();
  start = GetTransform()->GetPosition();
}

engine::Vector2 BallController::ReadInput() {
  engine::Vector2 input(engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical"));
  if (engine::Input::GetMouseButtonDown(0)) pressPoint = engine::Input::MousePosition();
  if (engine::Input::GetMouseButton(0)) {
    // Dragging works like a stick held away from where the button went down.
    engine::Vector3 drag = engine::Input::MousePosition() - pressPoint;
    // At the default 120 pixels, a drag of 60 to the right adds 0.5 to x, on top of the keys.
    input += engine::Vector2(drag.x, drag.y) / dragPixelsFull;
  }
  float length = glm::length(input);
  // Caps the length, not each axis: (1, 1) becomes about (0.71, 0.71), so diagonals push no
  // harder.
  return length > 1 ? input / length : input;
}

void BallController::Update() {
  engine::Vector2 input = ReadInput();
  engine::Vector3 forward(0, 0, 1);
  engine::Vector3 right(1, 0, 0);
  if (engine::Camera* camera = engine::Camera::Main()) {
    engine::Vector3 view = camera->GetTransform()->Forward();
    view.y = 0;
    // A camera looking straight down leaves no flat direction to normalize, so the world axes
    // stay.
    if (glm::length(view) > 1e-3f) {
      forward = glm::normalize(view);
      right = engine::Vector3(forward.z, 0, -forward.x);
    }
  }
  push = (right * input.x + forward * input.y) * acceleration;
}

void BallController::FixedUpdate() {
  if (!body) return;
  if (body->GetPosition().y < fallLimit) {
    // Without clearing both velocities the ball would carry its fall into the restart.
    body->SetVelocity(engine::Vector3(0));
    body->SetAngularVelocity(engine::Vector3(0));
    body->SetPosition(start);
    return;
  }
  body->AddForce(push, engine::ForceMode::Acceleration);
}

}  // namespace vantu
