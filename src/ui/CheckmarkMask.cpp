/*
 * Rebuilds the tick's mesh from the current percent. Update marks the vertices dirty every frame,
 * so OnPopulateMesh picks up a tweened percent without being told of the change.
 */
#include "src/ui/CheckmarkMask.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

engine::UiVertex Corner(const engine::Vector2& start, const engine::Vector2& end, float t) {
  engine::UiVertex vertex;
  const engine::Vector2 at = start + (end - start) * t;
  vertex.position = engine::Vector3(at.x, at.y, 0);
  // The mask only reads coverage; the channels are fixed so effects see the same every time.
  vertex.color = engine::Color32(0, 255, 0, 255);
  vertex.normal = engine::Vector3(0);
  vertex.tangent = engine::Vector4(0);
  vertex.uv0 = vertex.uv1 = vertex.uv2 = vertex.uv3 = engine::Vector4(0);
  return vertex;
}

}  // namespace

void CheckmarkMask::Update() { SetVerticesDirty(); }

void CheckmarkMask::OnPopulateMesh(engine::VertexHelper& vertices) {
  vertices.Clear();
  const float p = animationPercent;
  // The first stroke takes the first half: a percent of 0.25 gives 0.5, and anything from 0.5 up
  // keeps it at its end corners.
  const float a = std::clamp(2 * p, 0.0f, 1.0f);
  vertices.AddUIVertexQuad(
      std::array<engine::UiVertex, 4>{Corner(StartTL, EndTL, a), Corner(StartTR, EndTR, a),
                                      Corner(StartBR, EndBR, a), Corner(StartBL, EndBL, a)});
  float b = 2 * (p - 0.5f);
  // Up to the halfway point the second quad is left out altogether; at 0.75 it stands halfway, and
  // past 1 it is held at its end corners.
  if (b <= 0) return;
  b = std::min(b, 1.0f);
  vertices.AddUIVertexQuad(
      std::array<engine::UiVertex, 4>{Corner(StartP1, EndP1, b), Corner(StartP2, EndP2, b),
                                      Corner(StartP3, EndP3, b), Corner(StartP4, EndP4, b)});
}

}  // namespace game
