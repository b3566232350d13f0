/*
 * Walks a canvas's objects depth first and copies their meshes into one vertex and one index array
 * in canvas space, cut into batches. Visit carries the inherited fade, clip and mask level down
 * the tree, and Add appends one graphic, extending the last batch when its state matches. Child
 * order is drawing order, so nothing is sorted. The meshes must have been rebuilt before Build is
 * called.
 */
#include "engine/ui/CanvasBatcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponentKinds.h"

namespace engine {

namespace {

// What an object inherits from those above it. It is passed by value, so changes reach the subtree
// but not the siblings; clip has meaning only while clipped is set.
struct State {
  float alpha = 1;
  bool clipped = false;
  Vector4 clip{0, 0, 0, 0};
  int maskLevel = 0;
};

class Builder {
 public:
  Builder(const Canvas& canvas, UiBatchList& list)
      : out(list), worldToCanvas(canvas.GetTransform()->GetWorldToLocalMatrix()) {
    out.canvasToWorld = canvas.GetTransform()->GetLocalToWorldMatrix();
  }

  void Visit(Transform* t, State state, bool isRoot) {
    GameObject* object = t->GetGameObject();
    if (!object->IsActiveInHierarchy()) return;
    Mask* mask = nullptr;
    RectMask2D* clip = nullptr;
    // This vector is shared by all levels of the recursion. It must be used up before the children
    // are visited, as they overwrite it.
    graphics.clear();
    for (const auto& component : object->Components()) {
      uint32_t kinds = UiComponentKinds::Of(*component);
      if (!kinds || !component->IsEnabled()) continue;
      Component* c = component.get();
      // Leaves out the whole subtree. The starting canvas is exempt, or an overriding canvas would
      // find nothing to draw when it is built itself.
      if ((kinds & UiComponentKinds::CANVAS) && !isRoot &&
          static_cast<Canvas*>(c)->overrideSorting) {
        return;  // draws on its own
      }
      if (kinds & UiComponentKinds::CANVAS_GROUP) {
        auto* group = static_cast<CanvasGroup*>(c);
        // Under an alpha of 0.5, a group of 0.4 gives 0.2, or 0.4 if it ignores its parents.
        state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
      }
      if ((kinds & UiComponentKinds::MASK) && !mask) mask = static_cast<Mask*>(c);
      if ((kinds & UiComponentKinds::RECT_MASK) && !clip) clip = static_cast<RectMask2D*>(c);
      if (kinds & UiComponentKinds::GRAPHIC) graphics.push_back(static_cast<Graphic*>(c));
    }
    Graphic* maskGraphic = mask && mask->IsMaskActive() ? mask->GetGraphic() : nullptr;
    // Graphics are added after all components were seen, so a group or mask listed after a graphic
    // still acts on it.
    for (Graphic* g : graphics) {
      if (g == maskGraphic) {
        // At mask level 0 the shape is pushed at level 1, the children are tested at 1 and the
        // shape is popped at 1; a mask among them pushes 2.
        Add(*g, state, UiBatch::Stencil::Push, state.maskLevel + 1, mask->showMaskGraphic);
      } else {
        Add(*g, state, state.maskLevel > 0 ? UiBatch::Stencil::Test : UiBatch::Stencil::None,
            state.maskLevel, true);
      }
    }
    // The object's own graphics used the outer state; its mask and clip begin to act with the
    // children.
    State inner = state;
    if (maskGraphic) inner.maskLevel++;
    if (clip) {
      if (RectTransform* rect = clip->GetRectTransform()) {
        Vector4 area = CanvasBounds(*rect);
        if (inner.clipped) {
          // Rectangles that do not overlap give an inverted area: (0, 0, 100, 100) with (150, 0,
          // 200, 50) becomes (150, 0, 100, 50), which Add recognises as empty.
          area = Vector4(std::max(area.x, inner.clip.x), std::max(area.y, inner.clip.y),
                         std::min(area.z, inner.clip.z), std::min(area.w, inner.clip.w));
        }
        inner.clip = area;
        inner.clipped = true;
      }
    }
    for (int i = 0; i < t->GetChildCount(); ++i) Visit(t->GetChild(i), inner, false);
    // Uses the same state and level as the push, so both cover the same area, and comes after the
    // children, which still need the shape.
    if (maskGraphic) Add(*maskGraphic, state, UiBatch::Stencil::Pop, state.maskLevel + 1, false);
  }

 private:
  // Encloses the corners in an upright box, so a rotated rectangle clips to its bounds rather than
  // its edges. Starting inverted lets the first corner set all four sides.
  Vector4 CanvasBounds(const RectTransform& rect) const {
    Vector4 bounds(1e30f, 1e30f, -1e30f, -1e30f);
    for (const Vector3& corner : rect.GetWorldCorners()) {
      Vector3 p = Vector3(worldToCanvas * Vector4(corner, 1));
      bounds = Vector4(std::min(bounds.x, p.x), std::min(bounds.y, p.y), std::max(bounds.z, p.x),
                       std::max(bounds.w, p.y));
    }
    return bounds;
  }

  void Add(Graphic& g, const State& state, UiBatch::Stencil stencil, int level, bool colorWrite) {
    const VertexHelper& mesh = g.GetMesh();
    if (mesh.CurrentIndexCount() == 0) return;
    bool masked = g.maskable;
    // A graphic that is not maskable escapes the masks, and the clip rectangle below.
    if (!masked && (stencil == UiBatch::Stencil::Test)) stencil = UiBatch::Stencil::None;
    bool isShape = stencil == UiBatch::Stencil::Push || stencil == UiBatch::Stencil::Pop;
    const Color& tint = g.GetTintColor();
    float alpha = state.alpha * tint.a;
    // Invisible mask shapes go on, here and at the empty clip test, since the subtree is tested
    // against them and each push needs its pop.
    if (alpha <= 0 && !isShape) return;
    bool clipped = masked && state.clipped;
    const Vector4& clip = state.clip;
    if (clipped && (clip.z <= clip.x || clip.w <= clip.y) && !isShape) return;

    // Mesh indices count from the mesh's own first vertex: after 8 earlier vertices, 0, 1, 2
    // become 8, 9, 10.
    auto base = static_cast<uint32_t>(out.vertices.size());
    Matrix4x4 toCanvas = worldToCanvas * g.GetTransform()->GetLocalToWorldMatrix();
    // Most graphics are neither tinted nor faded: their colours pass unchanged.
    bool plain = tint == Color(1, 1, 1, 1) && state.alpha == 1;
    // Column 0 is the element's x axis in canvas space, so its length is the horizontal scale.
    const float channelScale = glm::length(Vector3(toCanvas[0]));
    for (const UiVertex& source : mesh.Vertices()) {
      UiVertex& v = out.vertices.emplace_back(source);
      v.position = Vector3(toCanvas * Vector4(source.position, 1));
      if (channelScale != 1) {
        v.normal = source.normal * channelScale;
        v.tangent = Vector4(Vector3(source.tangent) * channelScale, source.tangent.w);
      }
      if (!plain) {
        Color c = source.color.ToColor();
        // The tint's alpha is already part of alpha.
        v.color = Color32::FromColor(Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * alpha));
      }
    }
    auto start = static_cast<uint32_t>(out.indices.size());
    for (uint32_t i : mesh.Indices()) out.indices.push_back(base + i);

    std::shared_ptr<Material> material = g.GetMaterial();
    std::shared_ptr<Texture2D> texture = g.MainTexture();
    if (stencil != UiBatch::Stencil::None) out.usesStencil = true;
    if (!out.batches.empty()) {
      UiBatch& last = out.batches.back();
      // Only the last batch is considered, which keeps the drawing order: materials A, B, A make
      // three batches. Clip rectangles matter only when clipping is on.
      if (last.material == material && last.texture == texture && last.clip == clipped &&
          (!clipped || last.clipRect == clip) && last.stencil == stencil &&
          last.stencilLevel == level && last.colorWrite == colorWrite &&
          last.indexStart + last.indexCount == start) {
        last.indexCount += static_cast<uint32_t>(mesh.Indices().size());
        return;
      }
    }
    UiBatch batch;
    batch.material = std::move(material);
    batch.texture = std::move(texture);
    batch.indexStart = start;
    batch.indexCount = static_cast<uint32_t>(mesh.Indices().size());
    batch.clip = clipped;
    if (clipped) batch.clipRect = clip;
    batch.stencil = stencil;
    batch.stencilLevel = level;
    batch.colorWrite = colorWrite;
    out.batches.push_back(std::move(batch));
  }

  UiBatchList& out;
  Matrix4x4 worldToCanvas;
  std::vector<Graphic*> graphics;  // of the object being visited
};

}  // namespace

// Clearing the vectors keeps their capacity, so a list that is built again can reuse its memory.
void UiBatchList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  canvasToWorld = Matrix4x4(1.0f);
  usesStencil = false;
}

void CanvasBatcher::Build(const Canvas& canvas, UiBatchList& out) {
  out.Clear();
  Builder builder(canvas, out);
  State start;
  // A nested canvas that sorts on its own still fades with the groups around it.
  if (Transform* parent = canvas.GetTransform()->GetParent()) {
    start.alpha = CanvasGroup::EffectiveAlpha(parent->GetGameObject());
  }
  // The starting canvas's own group is applied inside Visit, which is why the alpha above begins
  // at the parent.
  builder.Visit(canvas.GetTransform(), start, true);
}

}  // namespace engine
