#include "engine/serviceview/OverlayRenderer.h"

#include "engine/render/RenderMath.h"
#include "engine/resources/Material.h"

namespace engine {

OverlayRenderer::OverlayRenderer() {
  // Vertex colours carry everything; no culling, since the quads' winding is whatever the font
  // emits.
  auto material = std::make_shared<Material>("Particles/Alpha Blended");
  material->SetColor("_Color", Color(1, 1, 1, 1));
  SetSharedMaterial(std::move(material));
  castShadows = false;
  receiveShadows = false;
}

Bounds OverlayRenderer::GetBounds() const {
  return RenderMath::TransformBounds(mesh.GetBounds(), localToWorld);
}

void OverlayRenderer::CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) {
  if (viewer.Get() != &camera || mesh.GetSubMeshCount() == 0 || !GetSharedMaterial()) return;
  out.push_back(DrawItem{&mesh, 0, localToWorld, GetSharedMaterial().get(), false, false, 0});
}

}  // namespace engine
