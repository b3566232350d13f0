/*
 * Draws one texture as a single quad over the rectangle. The setters mark the vertices dirty only
 * on a real change, and OnPopulateMesh bakes the rectangle, colour and uvRect into the corners.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture2D> value) {
  if (texture == value) return;
  texture = std::move(value);
  SetVerticesDirty();
}

void RawImage::SetTexture(const RenderTexture& target) { SetTexture(target.AsTexture()); }

void RawImage::SetUvRect(const Rect& value) {
  if (uvRect == value) return;
  uvRect = value;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!texture || !rect) return;
  // With both anchors on one point the parent adds nothing to the size, so the size delta below is
  // the full size. A texture 256 wide with a uvRect width of 0.5 becomes 128 wide.
  rect->SetAnchorMax(rect->GetAnchorMin());
  rect->SetSizeDelta(Vector2(static_cast<float>(texture->Width()) * uvRect.width,
                             static_cast<float>(texture->Height()) * uvRect.height));
}

std::shared_ptr<Texture2D> RawImage::MainTexture() const {
  return texture ? texture : WhiteTexture();
}

void RawImage::OnPopulateMesh(VertexHelper& vertices) {
  RectTransform* rect = GetRectTransform();
  if (!rect) return;
  Rect r = rect->GetRect();
  Color32 c = Color32::FromColor(color);
  // Triangle indices count from here, so the quad stays correct when the helper already holds
  // vertices.
  int start = vertices.CurrentVertCount();
  vertices.AddVert(Vector3(r.XMin(), r.YMin(), 0), c, Vector2(uvRect.XMin(), uvRect.YMin()));
  vertices.AddVert(Vector3(r.XMin(), r.YMax(), 0), c, Vector2(uvRect.XMin(), uvRect.YMax()));
  vertices.AddVert(Vector3(r.XMax(), r.YMax(), 0), c, Vector2(uvRect.XMax(), uvRect.YMax()));
  vertices.AddVert(Vector3(r.XMax(), r.YMin(), 0), c, Vector2(uvRect.XMax(), uvRect.YMin()));
  vertices.AddTriangle(start, start + 1, start + 2);
  vertices.AddTriangle(start + 2, start + 3, start);
}

}  // namespace engine
