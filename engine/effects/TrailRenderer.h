#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/effects/ScratchMesh.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// A fading strip behind a moving object: it drops a point whenever the object moved at least
// minVertexDistance from the last one, always ends at the object, and forgets points older than
// `time` seconds of game time. Widths and colours run from the object (start) to the oldest
// point (end).
class TrailRenderer : public Renderer {
 public:
  static constexpr std::string_view TYPE_NAME = "TrailRenderer";

  TrailRenderer();

  float time = 0.5f;
  float minVertexDistance = 0.1f;
  float startWidth = 0.2f;
  float endWidth = 0;
  Color startColor = Color::WHITE;
  Color endColor = Color(1, 1, 1, 0);
  // While off, no points are added; the ones there still age away.
  bool emitting = true;

  // Forgets every point, so a teleported object leaves no streak behind.
  void Clear();
  int GetPositionCount() const { return static_cast<int>(points.size()); }

  void OnEnable() override;
  void LateUpdate() override;

  Bounds GetBounds() const override;
  void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) override;

  static constexpr auto Fields() {
    return std::make_tuple(
        Field("materials", &TrailRenderer::sharedMaterials),
        Field("sortingOrder", &TrailRenderer::sortingOrder), Field("time", &TrailRenderer::time),
        Field("minVertexDistance", &TrailRenderer::minVertexDistance),
        Field("startWidth", &TrailRenderer::startWidth),
        Field("endWidth", &TrailRenderer::endWidth),
        Field("startColor", &TrailRenderer::startColor),
        Field("endColor", &TrailRenderer::endColor), Field("emitting", &TrailRenderer::emitting));
  }

 private:
  struct Point {
    Vector3 position;
    double born;
  };

  // Newest first, the object's current place at the front.
  std::vector<Vector3> Strip() const;

  std::vector<Point> points;  // oldest first
  ScratchMesh strip{"Trail"};
};

}  // namespace engine
