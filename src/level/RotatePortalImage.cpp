/*
 * Shifts a picture each frame according to the main camera's position and direction. Start records
 * the local position, and UpdateParallax subtracts the offsets worked out by PortalParallax from
 * it.
 */
#include "src/level/RotatePortalImage.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "src/level/PortalParallax.h"

namespace game {

void RotatePortalImage::Start() {
  const engine::Transform* self = GetTransform();
  initialRotation = self->GetRotation();
  initialLocalPos = self->GetLocalPosition();
}

void RotatePortalImage::UpdateParallax(const engine::Camera& camera) {
  engine::Transform* self = GetTransform();
  const engine::Transform* parent = self->GetParent();
  const engine::Transform* view = camera.GetTransform();
  const engine::Vector3 cameraPosition = view->GetPosition();
  const engine::Vector3 position = self->GetPosition();
  const engine::Vector3 lookAt =
      PortalParallax::LookAtPoint(cameraPosition, view->Forward(), position, self->Up());
  // The pose is set in the parent's space, so the looked-at point is taken there too; without a
  // parent, world and local space are the same.
  const engine::Vector3 local = parent ? parent->InverseTransformPoint(lookAt) : lookAt;

  // Full scale: the single picture does not shrink.
  const float slide = PortalParallax::Slide(local.x, 1);
  const float rise = PortalParallax::Rise(std::abs(position.z - cameraPosition.z), 1);
  // The dot product is positive when the camera is on the side that Up points to.
  const float depth = PortalParallax::Depth(glm::dot(self->Up(), cameraPosition - position) > 0);
  // Starts from the recorded position, so offsets do not add up from frame to frame.
  const engine::Vector3 pose = initialLocalPos - engine::Vector3(slide, rise, depth);
  self->SetLocalPosition(pose);
  if (engine::Transform* marker = DebugCube.Get()) marker->SetLocalPosition(pose);
}

void RotatePortalImage::Update() {
  if (const engine::Camera* camera = engine::Camera::Main()) UpdateParallax(*camera);
}

}  // namespace game
