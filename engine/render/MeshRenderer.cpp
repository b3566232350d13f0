/*
 * Turns the sibling MeshFilter's mesh and this renderer's materials into draw items, and reports
 * the mesh's world bounds.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/render/RenderMath.h"

namespace engine {

const Mesh* MeshRenderer::FindMesh() const {
  auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->GetSharedMesh().get() : nullptr;
}

Bounds MeshRenderer::GetBounds() const {
  const Mesh* mesh = FindMesh();
  // Without a mesh the bounds shrink to a point at the object's position.
  if (!mesh) return Bounds(GetTransform()->GetPosition(), Vector3(0));
  return RenderMath::TransformBounds(mesh->GetBounds(), GetTransform()->GetLocalToWorldMatrix());
}

void MeshRenderer::CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) {
  (void)camera;
  const Mesh* mesh = FindMesh();
  if (!mesh) return;
  const Matrix4x4& matrix = GetTransform()->GetLocalToWorldMatrix();
  // The shorter list decides: 3 sub-meshes with 2 materials give items 0 and 1, and surplus
  // materials are ignored.
  int count = std::min(mesh->GetSubMeshCount(), static_cast<int>(sharedMaterials.size()));
  for (int i = 0; i < count; ++i) {
    const Material* material = sharedMaterials[static_cast<size_t>(i)].get();
    // An empty slot skips its own sub-mesh; later ones keep their index.
    if (!material) continue;
    out.push_back(DrawItem{mesh, i, matrix, material, castShadows, receiveShadows, sortingOrder,
                           shadowsOnly});
  }
}

}  // namespace engine
