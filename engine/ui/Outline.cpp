/*
 * Replaces a graphic's triangles with five sets of them: four shifted, recoloured copies and the
 * original. The setters ignore a value that changes nothing and otherwise mark the graphic's
 * vertices dirty, since the effect is baked into the mesh by ModifyMesh.
 */
#include "engine/ui/Outline.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

namespace {

constexpr float MAX_DISTANCE = 600;

}  // namespace

void Outline::SetEffectColor(const Color& value) {
  if (effectColor == value) return;
  effectColor = value;
  if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void Outline::SetEffectDistance(const Vector2& value) {
  Vector2 clamped(std::clamp(value.x, -MAX_DISTANCE, MAX_DISTANCE),
                  std::clamp(value.y, -MAX_DISTANCE, MAX_DISTANCE));
  // Compares the clamped value, so asking for 700 while 600 is stored changes nothing.
  if (effectDistance == clamped) return;
  effectDistance = clamped;
  if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void Outline::SetUseGraphicAlpha(bool value) {
  if (useGraphicAlpha == value) return;
  useGraphicAlpha = value;
  if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void Outline::ModifyMesh(VertexHelper& vertices) {
  if (!IsActiveAndEnabled()) return;
  std::vector<UiVertex> original;
  vertices.GetUIVertexStream(original);
  std::vector<UiVertex> result;
  result.reserve(original.size() * 5);
  Color32 shade = Color32::FromColor(effectColor);
  const Vector2 offsets[4] = {{effectDistance.x, effectDistance.y},
                              {effectDistance.x, -effectDistance.y},
                              {-effectDistance.x, effectDistance.y},
                              {-effectDistance.x, -effectDistance.y}};
  // Copies first, so the graphic itself draws on top of its outline.
  for (const Vector2& offset : offsets) {
    for (UiVertex v : original) {
      v.position.x += offset.x;
      v.position.y += offset.y;
      Color32 c = shade;
      if (useGraphicAlpha) {
        // Scales one 0..255 alpha by the other; adding 127 rounds to the nearest step. Alphas 128
        // and 127 give 16383 / 255 = 64, where plain truncation would give 63.
        c.a = static_cast<uint8_t>((static_cast<int>(shade.a) * v.color.a + 127) / 255);
      }
      v.color = c;
      result.push_back(v);
    }
  }
  result.insert(result.end(), original.begin(), original.end());
  // The triangles were copied out above; without emptying the helper the old mesh would stay in
  // beside the new one.
  vertices.Clear();
  vertices.AddUIVertexTriangleStream(result);
}

}  // namespace engine
