/*
 * Draws a sprite as one quad that is rebuilt on each collection. LocalRect sizes the quad for both
 * the bounds and the drawing, and its false result means there is nothing to draw. DrawMaterial
 * then supplies a cached clone of the shared material carrying the sprite's texture, and the draw
 * item pairs that clone with the scratch mesh and the object's matrix.
 */
#include "engine/effects/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/effects/EffectMaterials.h"
#include "engine/render/RenderMath.h"

namespace engine {

SpriteRenderer::SpriteRenderer() {
  castShadows = false;
  receiveShadows = false;
  SetSharedMaterial(EffectMaterials::Blended());
}

// The pivot is a fraction of the size: a 200 by 100 rect at 100 pixels per unit with pivot (0.5,
// 0) runs from (-1, 0) to (1, 1). A missing sprite, a non-positive scale or an empty rect returns
// false.
bool SpriteRenderer::LocalRect(Vector2& min, Vector2& max) const {
  if (!sprite || sprite->pixelsPerUnit <= 0) return false;
  const Vector2 size = Vector2(sprite->rect.width, sprite->rect.height) / sprite->pixelsPerUnit;
  min = -sprite->pivot * size;
  max = min + size;
  return size.x > 0 && size.y > 0;
}

Bounds SpriteRenderer::GetBounds() const {
  Vector2 min(0);
  Vector2 max(0);
  if (!LocalRect(min, max)) return Bounds(GetTransform()->GetPosition(), Vector3(0));
  Bounds local;
  local.SetMinMax(Vector3(min, 0), Vector3(max, 0));
  return RenderMath::TransformBounds(local, GetTransform()->GetLocalToWorldMatrix());
}

// Reads sprite without a check, so call it only after LocalRect has returned true. The clone is
// remade when the base material, its version or the sprite's texture changes; otherwise the same
// pointer comes back from frame to frame.
const Material* SpriteRenderer::DrawMaterial() {
  const Material* base = GetSharedMaterial().get();
  if (!base) return nullptr;
  const bool stale = !textured || texturedFrom != base || texturedVersion != base->Version() ||
                     textured->GetTexture("_MainTex") != sprite->texture;
  if (stale) {
    textured = base->Clone();
    textured->SetTexture("_MainTex", sprite->texture);
    texturedFrom = base;
    texturedVersion = base->Version();
  }
  return textured.get();
}

void SpriteRenderer::CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) {
  (void)camera;
  Vector2 min(0);
  Vector2 max(0);
  if (!LocalRect(min, max)) return;
  const Material* material = DrawMaterial();
  if (!material) return;

  Vector2 uvMin(0, 0);
  Vector2 uvMax(1, 1);
  if (const Texture2D* texture = sprite->texture.get();
      texture && texture->Width() > 0 && texture->Height() > 0) {
    // Converts the pixel rect to uv: in a 256 by 128 texture, a rect at (64, 32) sized 64 by 32
    // covers (0.25, 0.25) to (0.5, 0.5).
    const Vector2 texel(1.0f / static_cast<float>(texture->Width()),
                        1.0f / static_cast<float>(texture->Height()));
    uvMin = Vector2(sprite->rect.x, sprite->rect.y) * texel;
    uvMax = uvMin + Vector2(sprite->rect.width, sprite->rect.height) * texel;
  }
  // Flipping swaps texture coordinates rather than corners, so the quad, its pivot and its winding
  // stay as they are.
  if (flipX) std::swap(uvMin.x, uvMax.x);
  if (flipY) std::swap(uvMin.y, uvMax.y);

  const Vector3 vertices[] = {Vector3(min.x, min.y, 0), Vector3(min.x, max.y, 0),
                              Vector3(max.x, max.y, 0), Vector3(max.x, min.y, 0)};
  const Vector2 uvs[] = {uvMin, Vector2(uvMin.x, uvMax.y), uvMax, Vector2(uvMax.x, uvMin.y)};
  const Vector3 normals[4] = {Vector3(0, 0, -1), Vector3(0, 0, -1), Vector3(0, 0, -1),
                              Vector3(0, 0, -1)};
  const Color colors[4] = {color, color, color, color};
  // Front face towards -z, where a camera looking along the object's forward sees it.
  const uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
  Mesh& mesh = quad.mesh;
  mesh.Clear();
  mesh.SetVertices(vertices);
  mesh.SetNormals(normals);
  mesh.SetColors(colors);
  mesh.SetUVs(0, std::span<const Vector2>(uvs));
  mesh.SetTriangles(triangles, 0);
  // The item points at the scratch mesh, which the next call refills.
  out.push_back(DrawItem{&mesh, 0, GetTransform()->GetLocalToWorldMatrix(), material, false, false,
                         sortingOrder});
}

}  // namespace engine
