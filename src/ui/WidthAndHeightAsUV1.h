#pragma once

#include <string_view>

#include "engine/ui/BaseMeshEffect.h"

namespace game {

// A layout aid: paints its graphic's vertices a see-through red, nudges the first one 30 units
// right so the mesh's start shows, and writes the rectangle's size into uv1, uv2 and the tangent
// of every vertex. It then asks an angled image on the same object to rebuild.
class WidthAndHeightAsUV1 : public engine::BaseMeshEffect {
 public:
  static constexpr std::string_view TYPE_NAME = "WidthAndHeightAsUV1";

  // The size measured last.
  float width = 0;
  float height = 0;

  void Awake() override;

  void CalcWidth();
  void ModifyMesh(engine::VertexHelper& vertices) override;
};

}  // namespace game
