/*
 * Hands a progress bar's size, colours and fill to its shader. Awake loads the material and
 * requests a rebuild; afterwards Update compares fillValue with prevFillValue and requests another
 * only on a change. The rebuild reaches ModifyMesh, which writes the parameters into every
 * generated vertex. WriteMaterialProperties is a separate route that puts size and colours on a
 * material copy.
 */
#include "src/ui/UIAngledProgress.h"

#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "src/ui/UIAngledImage.h"

namespace game {
namespace {

constexpr float SMOOTHNESS = 1;

}  // namespace

void UIAngledProgress::Awake() {
  engine::Image::Awake();
  Init();
  SetVerticesDirty();
}

void UIAngledProgress::Update() {
  if (fillValue == prevFillValue) return;
  fillValue = engine::Mathf::Clamp01(fillValue);
  // The clamped value is the one remembered: 1.4 becomes 1 in both fields, so the next frame finds
  // them equal and requests no rebuild.
  prevFillValue = fillValue;
  SetVerticesDirty();
}

void UIAngledProgress::Init() {
  if (theMaterial) return;
  theMaterial = engine::Resources::LoadMaterial(MATERIAL_PATH);
  SetMaterial(theMaterial);
}

void UIAngledProgress::Refresh() { SetVerticesDirty(); }

void UIAngledProgress::SetColor(const engine::Color&) {}

void UIAngledProgress::ModifyMesh(engine::VertexHelper& vertices) {
  const engine::RectTransform* rect = GetRectTransform();
  const engine::Rect r = rect ? rect->GetRect() : engine::Rect();
  const float k = UIAngledImage::ChannelScale(*this);
  const engine::Vector4 size(r.width, r.height, 0, 0);
  const engine::Vector4 fill(fillValue, fillColor.a, 0, 0);
  // Only rgb takes k, because the scaling it undoes touches xyz and leaves w alone. With k = 2 a
  // red of 0.5 is stored as 1 and reaches the shader as 0.5. The fill's alpha travels in uv2 since
  // a normal has no fourth component.
  const engine::Vector4 background(k * backgroundColor.r, k * backgroundColor.g,
                                   k * backgroundColor.b, backgroundColor.a);
  const engine::Vector3 fillRgb(k * fillColor.r, k * fillColor.g, k * fillColor.b);
  engine::UiVertex vertex;
  for (int i = 0; i < vertices.CurrentVertCount(); ++i) {
    vertices.PopulateUIVertex(vertex, i);
    vertex.uv1 = size;
    vertex.uv2 = fill;
    vertex.tangent = background;
    vertex.normal = fillRgb;
    vertices.SetUIVertex(vertex, i);
  }
}

void UIAngledProgress::ModifyMesh(engine::Mesh&) {
  throw std::logic_error("UIAngledProgress rewrites vertex lists only, not whole meshes");
}

void UIAngledProgress::WriteMaterialProperties() {
  if (!theMaterial) return;
  // A copied bar carries the original's address here, so the test fails and it clones again
  // instead of writing into the original's material.
  if (materialCopiedFor != this) {
    theMaterial = theMaterial->Clone();
    materialCopiedFor = this;
  }
  const engine::RectTransform* rect = GetRectTransform();
  const engine::Rect r = rect ? rect->GetRect() : engine::Rect();
  theMaterial->SetFloat("_ImageWidth", r.width);
  theMaterial->SetFloat("_ImageHeight", r.height);
  theMaterial->SetFloat("_Smoothness", SMOOTHNESS);
  theMaterial->SetColor("_ColorBg", backgroundColor);
  theMaterial->SetColor("_ColorFg", fillColor);
  SetMaterial(theMaterial);
}

}  // namespace game
