/*
 * Stamps the size of the object's rectangle into each vertex of the mesh handed to ModifyMesh. The
 * size is taken on Awake and again before each mesh change, since the rectangle may have been
 * resized in between.
 */
#include "src/ui/WidthAndHeightAsUV1.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "src/ui/UIAngledImage.h"

namespace game {

void WidthAndHeightAsUV1::Awake() { CalcWidth(); }

void WidthAndHeightAsUV1::CalcWidth() {
  const auto* rect = GetGameObject()->GetComponent<engine::RectTransform>();
  // Without a rectangle the last size stays, which is 0 by 0 if none was ever measured.
  if (!rect) return;
  const engine::Rect r = rect->GetRect();
  width = r.width;
  height = r.height;
}

void WidthAndHeightAsUV1::ModifyMesh(engine::VertexHelper& vertices) {
  CalcWidth();
  const engine::Vector4 size(width, height, 0, 0);
  engine::UiVertex vertex;
  for (int i = 0; i < vertices.CurrentVertCount(); ++i) {
    vertices.PopulateUIVertex(vertex, i);
    if (i == 0) vertex.position.x += 30;
    vertex.color = engine::Color32(255, 0, 0, 100);
    vertex.uv1 = size;
    vertex.uv2 = size;
    vertex.tangent = size;
    vertices.SetUIVertex(vertex, i);
  }
  if (auto* image = GetGameObject()->GetComponent<UIAngledImage>()) image->Refresh();
}

}  // namespace game
