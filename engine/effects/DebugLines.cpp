/*
 * Keeps timed lines and turns them into one line mesh whenever draw items are collected. Add
 * stamps a line with an end time and a frame number, and Update drops it only once both have
 * passed.
 */
#include "engine/effects/DebugLines.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/effects/EffectMaterials.h"

namespace engine {

DebugLines::DebugLines() {
  castShadows = false;
  receiveShadows = false;
  SetSharedMaterial(EffectMaterials::Unlit());
}

void DebugLines::Add(const Vector3& start, const Vector3& end, const Color& color, float duration) {
  // Drawn between frames, a line belongs to the next one.
  const Engine* engine = Engine::Current();
  // With the frame count at 7, a line added between frames is stamped 8. The Update of frame 8
  // then keeps it even with a duration of 0, and that of frame 9 may drop it.
  const uint64_t frame = Time::FrameCount() + (engine && engine->InsideFrame() ? 0 : 1);
  lines.push_back({start, end, color, Time::GameTimeAsDouble() + std::max(duration, 0.0f), frame});
}

void DebugLines::Update() {
  const double now = Time::GameTimeAsDouble();
  const uint64_t frame = Time::FrameCount();
  // A line lives at least through the render of the frame it was drawn in.
  std::erase_if(lines, [&](const Line& l) { return l.frame < frame && now > l.until; });
}

Bounds DebugLines::GetBounds() const {
  if (lines.empty()) return Bounds();
  // Starting from a real point keeps the world origin out of the box.
  Bounds bounds(lines.front().start, Vector3(0));
  for (const Line& l : lines) {
    bounds.Encapsulate(l.start);
    bounds.Encapsulate(l.end);
  }
  return bounds;
}

void DebugLines::CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) {
  (void)camera;
  const Material* material = GetSharedMaterial().get();
  if (lines.empty() || !material) return;
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  std::vector<uint32_t> indices;
  for (const Line& l : lines) {
    indices.push_back(static_cast<uint32_t>(vertices.size()));
    indices.push_back(static_cast<uint32_t>(vertices.size() + 1));
    vertices.push_back(l.start);
    vertices.push_back(l.end);
    colors.push_back(l.color);
    colors.push_back(l.color);
  }
  Mesh& mesh = segments.mesh;
  mesh.Clear();
  mesh.SetVertices(vertices);
  mesh.SetColors(colors);
  mesh.SetIndices(indices, MeshTopology::Lines, 0);
  // The points are already in world space, hence the identity matrix. The item points at the
  // member mesh, which the next call refills.
  out.push_back(DrawItem{&mesh, 0, Matrix4x4(1.0f), material, false, false, sortingOrder});
}

}  // namespace engine
