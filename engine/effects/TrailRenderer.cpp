/*
 * Records where the object has been and draws that path as a ribbon. LateUpdate ages and adds
 * world-space points, Strip turns them into a line from newest to oldest, and CollectDrawItems has
 * Ribbon build the mesh for the camera's position.
 */
#include "engine/effects/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectMaterials.h"
#include "engine/effects/Ribbon.h"
#include "engine/render/Camera.h"

namespace engine {

TrailRenderer::TrailRenderer() {
  castShadows = false;
  receiveShadows = false;
  SetSharedMaterial(EffectMaterials::Blended());
}

void TrailRenderer::Clear() { points.clear(); }

// Starting empty keeps the strip from bridging the gap between where the object was disabled and
// where it is now.
void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  Clear();
}

// Expiry comes before the emitting check, so old points go even while emission is off.
void TrailRenderer::LateUpdate() {
  const double now = Time::GameTimeAsDouble();
  std::erase_if(points, [&](const Point& p) { return now - p.born > time; });
  if (!emitting) return;
  const Vector3 here = GetTransform()->GetPosition();
  if (points.empty() || glm::distance(points.back().position, here) >= minVertexDistance) {
    points.push_back({here, now});
  }
}

std::vector<Vector3> TrailRenderer::Strip() const {
  std::vector<Vector3> strip;
  strip.reserve(points.size() + 1);
  const Vector3 here = GetTransform()->GetPosition();
  if (emitting) strip.push_back(here);
  for (auto it = points.rbegin(); it != points.rend(); ++it) {
    // Just after a point is dropped it coincides with the object's place; skipping it avoids a
    // zero-length segment.
    if (strip.empty() || glm::distance(strip.back(), it->position) > 1e-6f) {
      strip.push_back(it->position);
    }
  }
  return strip;
}

Bounds TrailRenderer::GetBounds() const {
  Bounds bounds(GetTransform()->GetPosition(), Vector3(0));
  for (const Point& p : points) bounds.Encapsulate(p.position);
  // The strip reaches beyond its points by half its width, so the box is grown by the wider end.
  bounds.Expand(std::max(startWidth, endWidth));
  return bounds;
}

void TrailRenderer::CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) {
  const Material* material = GetSharedMaterial().get();
  const std::vector<Vector3> line = Strip();
  if (!material || line.size() < 2) return;
  Ribbon::Build(strip.mesh, line, camera.GetTransform()->GetPosition(), startWidth, endWidth,
                startColor, endColor);
  // The points are already in world space, hence the identity matrix.
  out.push_back(DrawItem{&strip.mesh, 0, Matrix4x4(1.0f), material, false, false, sortingOrder});
}

}  // namespace engine
