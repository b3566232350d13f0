/*
 * Scales a spike uniformly and hands its clip plane to a material of its own. The plane is stored
 * even when no material can take it yet.
 */
#include "src/level/SkinSpike.h"

#include "engine/core/Transform.h"
#include "src/level/SkinPose.h"

namespace game {

void SkinSpike::SetSize(float size) {
  engine::Transform* transform = GetTransform();
  ResetSkinPose(transform);
  transform->SetLocalScale(engine::Vector3(size, size, size));
}

void SkinSpike::SetClipPlane(const engine::Vector4& plane) {
  clipPlane = plane;
  if (!SkinGameRuns() || !clippingRenderer) return;
  // Other spikes share the template's material and keep their own planes.
  if (!material || clippingRenderer->GetSharedMaterial() != material) {
    // This call comes first so that the shared material read next is the renderer's own instance.
    if (!clippingRenderer->GetMaterial(0)) return;
    material = clippingRenderer->GetSharedMaterial();
  }
  material->SetVector("_ClipPlane", plane);
  material->SetInt("_Clip", 1);
}

}  // namespace game
