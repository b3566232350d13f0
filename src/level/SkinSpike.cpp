#include "src/level/SkinSpike.h"

#include "engine/core/Transform.h"
#include "engine/resources/Material.h"
#include "src/level/SkinPose.h"

namespace game {

void SkinSpike::SetSize(float size) {
  engine::Transform* transform = GetTransform();
  ResetSkinPose(transform);
  transform->SetLocalScale(engine::Vector3(size, size, size));
}

void SkinSpike::SetClipPlane(const engine::Vector4& plane) {
  clipPlane = plane;
  // Other spikes share the template's material and keep their own planes.
  engine::Material* own = SkinOwnMaterial(clippingRenderer.Get(), material);
  if (!own) return;
  own->SetVector("_ClipPlane", plane);
  own->SetInt("_Clip", 1);
}

}  // namespace game
