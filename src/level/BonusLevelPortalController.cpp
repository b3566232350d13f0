/*
 * Gives each portal its own stencil number and moves its picture against the main camera. Awake
 * records the picture's starting pose, takes a number from a counter shared by all controllers,
 * writes it to both quads' materials and switches the portal off. While SetActive has it on,
 * Update recomputes the picture's position and scale from that starting pose, with PortalParallax
 * supplying the amounts and Side telling which face the camera is on.
 */
#include "src/level/BonusLevelPortalController.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "src/foundation/Single.h"
#include "src/level/PortalParallax.h"

namespace game {
namespace {

// One count for all controllers, reached through Single, so that portals created one after another
// get different numbers.
struct StencilCounter {
  int value = 0;
};

// The renderer's own material instance, so this portal's reference stays its own.
std::shared_ptr<engine::Material> OwnMaterial(engine::Transform* quad) {
  engine::Renderer* renderer = quad ? quad->GetComponent<engine::Renderer>() : nullptr;
  // A missing quad, renderer or material gives null, and the callers then skip the stencil setup
  // for that quad.
  if (!renderer || !renderer->GetMaterial()) return nullptr;
  return renderer->GetSharedMaterial();
}

void SetShown(engine::Transform* part, bool shown) {
  if (part) part->GetGameObject()->SetActive(shown);
}

}  // namespace

int BonusLevelPortalController::instanceID() { return Single<StencilCounter>::State().value; }

void BonusLevelPortalController::SetInstanceID(int value) {
  Single<StencilCounter>::State().value = value;
}

void BonusLevelPortalController::Awake() {
  // Must be read before UpdateParallax first moves the picture, since its offsets and scales are
  // applied to these values.
  if (engine::Transform* picture = ReadStencilTransform.Get()) {
    initialLocalPos = picture->GetLocalPosition();
    initialLocalScale = picture->GetLocalScale();
  }
  int& counter = Single<StencilCounter>::State().value;
  stencilId = ++counter;
  // The number is taken before the wrap: a counter at 1000 hands out 1001 and drops to 0, so the
  // next portal gets 1.
  if (counter > LAST_COUNTER) counter = 0;
  engine::Log::Info("stencilID:" + std::to_string(stencilId));

  ReadStencilMat = OwnMaterial(ReadStencilTransform.Get());
  if (ReadStencilMat) ReadStencilMat->SetInt(STENCIL_REF, stencilId);
  if (auto opening = OwnMaterial(WriteStencilTransform.Get())) {
    opening->SetInt(STENCIL_REF, stencilId);
  }
  // Comes last because switching off also clears the texture on ReadStencilMat, which is only
  // known by now.
  SetActive(false, nullptr);
}

void BonusLevelPortalController::SetActive(bool flag,
                                           const std::shared_ptr<engine::Texture2D>& texture) {
  isActive = flag;
  engine::ParticleSystem* particles = portalParticles.Get();
  if (flag) {
    SetShown(WriteStencilTransform.Get(), true);
    SetShown(ReadStencilTransform.Get(), true);
    if (particles) particles->Play();
    if (ReadStencilMat) ReadStencilMat->SetTexture(MAIN_TEX, texture);
    return;
  }
  if (particles) {
    particles->Stop(true);
    particles->Clear();
  }
  // Lets go of the picture, so a portal that is off does not keep the texture alive through its
  // material.
  if (ReadStencilMat) ReadStencilMat->SetTexture(MAIN_TEX, nullptr);
  SetShown(WriteStencilTransform.Get(), false);
  SetShown(ReadStencilTransform.Get(), false);
}

float BonusLevelPortalController::Side(const engine::Vector3& cameraPosition) const {
  const engine::Transform* opening = WriteStencilTransform.Get();
  // With no opening the result is 0, which UpdateParallax treats as the side the up axis points
  // to.
  if (!opening) return 0;
  // The opening's up axis is a direction: read as a point it would tilt with the controller's
  // distance from the origin and misplace the side test anywhere but at the origin.
  const engine::Transform* self = GetTransform();
  const engine::Vector3 up = self->InverseTransformDirection(opening->Up());
  const engine::Vector3 camera = self->InverseTransformPoint(cameraPosition);
  const engine::Vector3 center = self->InverseTransformPoint(opening->GetPosition());
  // The camera's offset from the opening measured along its up axis: up (0, 1, 0) and an offset of
  // (3, 2, 5) give 2, while a height of -2 gives -2.
  return glm::dot(up, camera - center);
}

void BonusLevelPortalController::UpdateParallax(const engine::Camera& camera) {
  engine::Transform* picture = ReadStencilTransform.Get();
  if (!picture) return;
  const engine::Transform* view = camera.GetTransform();
  const engine::Vector3 cameraPosition = view->GetPosition();
  const engine::Vector3 lookAt = PortalParallax::LookAtPoint(cameraPosition, view->Forward(),
                                                             picture->GetPosition(), picture->Up());
  const engine::Vector3 local = GetTransform()->InverseTransformPoint(lookAt);
  if (engine::Transform* marker = DebugCube.Get()) marker->SetPosition(lookAt);

  // Only the gap along world z counts, so moving sideways or up does not change the scale.
  const float distance = std::abs(picture->GetPosition().z - cameraPosition.z);
  const float scale = PortalParallax::Scale(distance);
  const float rise = PortalParallax::Rise(distance, scale);
  const float slide = PortalParallax::Slide(local.x, scale);
  const float depth = PortalParallax::Depth(Side(cameraPosition) >= 0);
  // Offsets are taken from the starting position, not the current one, so they never add up from
  // frame to frame.
  picture->SetLocalPosition(initialLocalPos - engine::Vector3(slide, rise, depth));
  picture->SetLocalScale(initialLocalScale * scale);
}

void BonusLevelPortalController::DebugPortal(const engine::Camera& camera) {
  engine::Transform* picture = ReadStencilTransform.Get();
  engine::Transform* marker = DebugCube.Get();
  if (picture && marker) marker->SetLocalPosition(picture->GetLocalPosition());
  // Kept only for inspection; UpdateParallax makes its own side test.
  dotProduct = Side(camera.GetTransform()->GetPosition());
}

void BonusLevelPortalController::Update() {
  if (!isActive) return;
  // With no main camera the picture stays where it was last put.
  if (const engine::Camera* camera = engine::Camera::Main()) UpdateParallax(*camera);
}

}  // namespace game
