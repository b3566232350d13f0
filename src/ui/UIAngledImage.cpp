/*
 * Gives an image slanted left and right sides and a background tint, passing the shape on in one
 * of two forms. ModifyMesh packs size, cuts, directions and colour into the vertices, while
 * WriteMaterialProperties writes them as properties of a material. Setters only mark the vertices
 * dirty, so the vertex form follows them on the next rebuild and the material form when
 * WriteMaterialProperties runs again.
 */
#include "src/ui/UIAngledImage.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace game {
namespace {

// The slant of the corner cut the material form draws when a side cuts from its corner.
constexpr float TAN_30 = 0.57735026f;
// Edge softening of the material form, in local units.
constexpr float SMOOTHNESS = 1;

}  // namespace

// Canvas scale relative to the element's own, on x: 0.5 over 0.25 gives 2. No canvas counts as
// scale 1, and a zero or non-finite own scale gives 0 instead of a bad division.
float UIAngledImage::ChannelScale(const engine::Graphic& graphic) {
  const engine::Canvas* canvas = graphic.GetCanvas();
  const float canvasScale = canvas ? canvas->GetTransform()->GetLossyScale().x : 1.0f;
  const float ownScale = graphic.GetTransform()->GetLossyScale().x;
  if (ownScale == 0 || !std::isfinite(ownScale)) return 0;
  return canvasScale / ownScale;
}

uint8_t UIAngledImage::MultiplyChannel(uint8_t channel, float factor) {
  // Clamping makes a factor above 1 saturate at 255; without it the cast to a byte could overflow.
  // 200 times 0.5 gives 100.
  const float value = engine::Mathf::Clamp01(static_cast<float>(channel) / 255.0f * factor);
  return static_cast<uint8_t>(engine::Mathf::RoundToEven(value * 255.0f));
}

void UIAngledImage::Awake() {
  engine::Image::Awake();
  Init();
}

void UIAngledImage::Start() { SetVerticesDirty(); }

void UIAngledImage::Init() {
  // Loads once only, so a later call can't replace this element's own clone with the shared
  // material.
  if (theMaterial) return;
  theMaterial = engine::Resources::LoadMaterial(MATERIAL_PATH);
  SetMaterial(theMaterial);
}

void UIAngledImage::Refresh() { SetVerticesDirty(); }

void UIAngledImage::SetColor(const engine::Color& color) {
  backgroundColor = color;
  SetVerticesDirty();
}

void UIAngledImage::ModifyMesh(engine::VertexHelper& vertices) {
  const engine::RectTransform* rect = GetRectTransform();
  const engine::Rect r = rect ? rect->GetRect() : engine::Rect();
  // Overwrites the stored size with the rect's height, so a size set earlier is lost while the
  // corner flag is on.
  if (cutFromCornerLeft) cutSizeLeft = r.height;
  if (cutFromCornerRight) cutSizeRight = r.height;
  const float k = ChannelScale(*this);
  const engine::Vector4 size(r.width, r.height, 0, 0);
  const engine::Vector4 cuts(cutSizeLeft, cutSizeRight, 0, 0);
  // Each channel holds direction and scale together: 0 for a side that slants like a slash, k for
  // the other way.
  const engine::Vector4 directions(k * (cutLeftSlashRight ? 0.0f : 1.0f),
                                   k * (cutRightSlashRight ? 0.0f : 1.0f), 0, 0);
  engine::UiVertex vertex;
  for (int i = 0; i < vertices.CurrentVertCount(); ++i) {
    vertices.PopulateUIVertex(vertex, i);
    // Multiplies the colour already in the vertex, so the image's own tint and alpha still count.
    vertex.color = engine::Color32(MultiplyChannel(vertex.color.r, backgroundColor.r),
                                   MultiplyChannel(vertex.color.g, backgroundColor.g),
                                   MultiplyChannel(vertex.color.b, backgroundColor.b),
                                   MultiplyChannel(vertex.color.a, backgroundColor.a));
    vertex.uv1 = size;
    vertex.uv2 = cuts;
    vertex.tangent = directions;
    vertices.SetUIVertex(vertex, i);
  }
}

void UIAngledImage::ModifyMesh(engine::Mesh&) {
  throw std::logic_error("UIAngledImage rewrites vertex lists only, not whole meshes");
}

void UIAngledImage::WriteMaterialProperties() {
  if (!theMaterial) return;
  // The loaded material is shared by every bar: write to a copy of this element's own.
  if (materialCopiedFor != this) {
    theMaterial = theMaterial->Clone();
    SetMaterial(theMaterial);
    materialCopiedFor = this;
  }
  const engine::RectTransform* rect = GetRectTransform();
  const engine::Rect r = rect ? rect->GetRect() : engine::Rect();
  // Here a corner cut is the height times tan 30, not the full height as in ModifyMesh: a height
  // of 60 gives about 34.6. The stored cut sizes stay unchanged.
  const float cornerCut = r.height * TAN_30;
  theMaterial->SetFloat("_CutSizeLeft", cutFromCornerLeft ? cornerCut : cutSizeLeft);
  theMaterial->SetFloat("_CutSizeRight", cutFromCornerRight ? cornerCut : cutSizeRight);
  theMaterial->SetInt("_CutDirectionLeft", cutLeftSlashRight ? 0 : 1);
  theMaterial->SetInt("_CutDirectionRight", cutRightSlashRight ? 0 : 1);
  theMaterial->SetFloat("_CornerCutSize", cornerCut);
  theMaterial->SetFloat("_ImageWidth", r.width);
  theMaterial->SetFloat("_ImageHeight", r.height);
  theMaterial->SetFloat("_Smoothness", SMOOTHNESS);
  theMaterial->SetColor("_ColorBg", backgroundColor);
}

}  // namespace game
