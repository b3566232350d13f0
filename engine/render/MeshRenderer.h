#pragma once

#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the object's MeshFilter: sub-mesh i with material slot i. Sub-meshes without a
// material are not drawn.
class MeshRenderer : public Renderer {
 public:
  static constexpr std::string_view TYPE_NAME = "MeshRenderer";

  Bounds GetBounds() const override;
  void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) override;

  static constexpr auto Fields() {
    return std::make_tuple(Field("materials", &MeshRenderer::sharedMaterials),
                           Field("castShadows", &MeshRenderer::castShadows),
                           Field("receiveShadows", &MeshRenderer::receiveShadows),
                           Field("sortingOrder", &MeshRenderer::sortingOrder),
                           Field("shadowsOnly", &MeshRenderer::shadowsOnly));
  }

 private:
  const Mesh* FindMesh() const;
};

}  // namespace engine
