#pragma once

#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/effects/ScratchMesh.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// A strip through its points that always turns its face to the camera. Points are world
// positions, or with useWorldSpace off positions in the object's own space (so the line moves,
// turns and scales with it; widths stay in world units).
class LineRenderer : public Renderer {
 public:
  static constexpr std::string_view TYPE_NAME = "LineRenderer";

  LineRenderer();

  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  float widthMultiplier = 1;
  Color startColor = Color::WHITE;
  Color endColor = Color::WHITE;

  int GetPositionCount() const { return static_cast<int>(positions.size()); }
  // Growing adds points at the origin.
  void SetPositionCount(int count);
  // Out-of-range indices log an error and change nothing (or read as the origin).
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::span<const Vector3> values);
  const std::vector<Vector3>& GetPositions() const { return positions; }
  // Both ends at once.
  void SetWidth(float start, float end);

  Bounds GetBounds() const override;
  void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) override;

  static constexpr auto Fields() {
    return std::make_tuple(
        Field("materials", &LineRenderer::sharedMaterials),
        Field("sortingOrder", &LineRenderer::sortingOrder),
        Field("useWorldSpace", &LineRenderer::useWorldSpace),
        Field("startWidth", &LineRenderer::startWidth), Field("endWidth", &LineRenderer::endWidth),
        Field("widthMultiplier", &LineRenderer::widthMultiplier),
        Field("startColor", &LineRenderer::startColor), Field("endColor", &LineRenderer::endColor),
        Field("positions", &LineRenderer::positions));
  }

 private:
  std::vector<Vector3> WorldPositions() const;

  std::vector<Vector3> positions;
  ScratchMesh strip{"Line"};
};

}  // namespace engine
