/*
 * Places the camera behind the target's heading, easing heading and position by the same blend.
 * Start finds the body whose velocity steers the heading; without one the heading stays fixed.
 */
#include "app/demo/ChaseCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace vantu {

void ChaseCamera::Start() {
  if (engine::Transform* t = target.Get())
    targetBody = t->GetGameObject()->GetComponent<engine::Rigidbody>();
  // A blend of 1 puts the camera straight at its wanted position, with no glide in.
  Place(1);
}

void ChaseCamera::LateUpdate() {
  // Frame-rate independent easing towards the wanted pose.
  Place(1 - std::exp(-followRate * engine::Time::DeltaTime()));
}

void ChaseCamera::Place(float blend) {
  engine::Transform* t = target.Get();
  if (!t) return;
  if (targetBody) {
    engine::Vector3 velocity = targetBody->GetVelocity();
    velocity.y = 0;
    if (glm::length(velocity) > turnSpeed) {
      heading = glm::normalize(glm::mix(heading, glm::normalize(velocity), blend));
    }
  }
  engine::Vector3 focus = t->GetPosition();
  engine::Vector3 wanted = focus - heading * distance + engine::Vector3(0, height, 0);
  engine::Transform* self = GetTransform();
  self->SetPosition(glm::mix(self->GetPosition(), wanted, blend));
  // Comes after the move, since the view direction depends on the new position.
  self->LookAt(focus + engine::Vector3(0, lookAbove, 0));
}

}  // namespace vantu
