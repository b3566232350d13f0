/*
 * Stores a list of points and builds a camera-facing ribbon from them for each camera that
 * collects draw items. Bounds and drawing both go through WorldPositions, so they agree on where
 * the line is whether its points are stored in world or local space.
 */
#include "engine/effects/LineRenderer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectMaterials.h"
#include "engine/effects/Ribbon.h"
#include "engine/render/Camera.h"

namespace engine {

LineRenderer::LineRenderer() {
  castShadows = false;
  receiveShadows = false;
  SetSharedMaterial(EffectMaterials::Blended());
}

void LineRenderer::SetPositionCount(int count) {
  // Shrinking cuts points off the end, and a negative count empties the line. Going from 3 to 5
  // keeps the first three points and adds indices 3 and 4 at zero.
  positions.resize(static_cast<size_t>(std::max(count, 0)), Vector3(0));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= GetPositionCount()) {
    Log::Error("[LineRenderer] '" + GetName() + "': no point " + std::to_string(index) + " of " +
               std::to_string(GetPositionCount()));
    return;
  }
  positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= GetPositionCount()) return Vector3(0);
  return positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> values) {
  positions.assign(values.begin(), values.end());
}

void LineRenderer::SetWidth(float start, float end) {
  startWidth = start;
  endWidth = end;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return positions;
  std::vector<Vector3> world;
  world.reserve(positions.size());
  for (const Vector3& p : positions) world.push_back(GetTransform()->TransformPoint(p));
  return world;
}

Bounds LineRenderer::GetBounds() const {
  const std::vector<Vector3> world = WorldPositions();
  if (world.empty()) return Bounds(GetTransform()->GetPosition(), Vector3(0));
  Bounds bounds(world.front(), Vector3(0));
  for (const Vector3& p : world) bounds.Encapsulate(p);
  // The points alone describe a line without thickness, so the box grows by the wider end: widths
  // 0.1 and 0.3 with a multiplier of 2 expand it by 0.6.
  bounds.Expand(std::max(startWidth, endWidth) * widthMultiplier);
  return bounds;
}

void LineRenderer::CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) {
  const Material* material = GetSharedMaterial().get();
  if (!material || positions.size() < 2) return;
  // The ribbon depends on the eye position, so it cannot be reused for another camera. A strip
  // needs at least two points, which the check above ensures.
  Ribbon::Build(strip.mesh, WorldPositions(), camera.GetTransform()->GetPosition(),
                startWidth * widthMultiplier, endWidth * widthMultiplier, startColor, endColor);
  out.push_back(DrawItem{&strip.mesh, 0, Matrix4x4(1.0f), material, false, false, sortingOrder});
}

}  // namespace engine
