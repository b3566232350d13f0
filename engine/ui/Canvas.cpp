/*
 * Keeps a process-wide list of enabled canvases and works out, by walking up the transform
 * hierarchy, how a nested canvas relates to those above it. Two walks matter: GetRootCanvas finds
 * the canvas that does the drawing, GetTopCanvas the one whose mode and camera hold.
 * ActiveRootCanvases filters and sorts the list for drawing, and CanvasUpdate fills each canvas's
 * graphics from there.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiComponentKinds.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// A copy draws nothing until it is enabled and updated itself.
Canvas::Canvas(const Canvas& other)
    : Component(other),
      renderMode(other.renderMode),
      worldCamera(other.worldCamera),
      planeDistance(other.planeDistance),
      sortingOrder(other.sortingOrder),
      overrideSorting(other.overrideSorting),
      referencePixelsPerUnit(other.referencePixelsPerUnit),
      scaleFactor(other.scaleFactor) {}

Canvas::~Canvas() { Unregister(); }

std::vector<Canvas*>& Canvas::Registry() {
  static std::vector<Canvas*> list;
  return list;
}

// The list holds raw pointers, so a canvas must leave it before it dies; disabling, destroying and
// the destructor all come here, and repeating it is harmless.
void Canvas::Unregister() {
  auto& list = Registry();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  graphics.clear();
}

// Zero, negative and NaN values become 1, because placing the canvas divides by this factor.
void Canvas::SetScaleFactor(float value) { scaleFactor = value > 0 ? value : 1; }

void Canvas::SetReservedBands(float bottom, float top) {
  reservedBottom = std::max(0.0f, bottom);
  reservedTop = std::max(0.0f, top);
}

RectTransform* Canvas::GetRectTransform() const {
  return GetGameObject() ? GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

bool Canvas::IsRootCanvas() const {
  Transform* parent = GetTransform()->GetParent();
  if (!parent) return true;
  for (Canvas* above = parent->GetGameObject()->GetComponentInParent<Canvas>(); above;) {
    if (above->IsActiveAndEnabled()) return false;
    // A disabled canvas above does not count, so the search goes on from its parent.
    Transform* next = above->GetTransform()->GetParent();
    above = next ? next->GetGameObject()->GetComponentInParent<Canvas>() : nullptr;
  }
  return true;
}

Canvas* Canvas::GetRootCanvas() const {
  if (overrideSorting || IsRootCanvas()) return const_cast<Canvas*>(this);
  Transform* parent = GetTransform()->GetParent();
  for (Canvas* above = parent->GetGameObject()->GetComponentInParent<Canvas>(); above;) {
    // The nearest enabled canvas may itself be nested, hence the recursion. With A above B above
    // C, C yields A, but yields B if B overrides sorting.
    if (above->IsActiveAndEnabled()) return above->GetRootCanvas();
    Transform* next = above->GetTransform()->GetParent();
    above = next ? next->GetGameObject()->GetComponentInParent<Canvas>() : nullptr;
  }
  return const_cast<Canvas*>(this);
}

// Walks to the top without stopping and keeps the last enabled canvas met. Overridden sorting is
// ignored: with A above B above C and B overriding, C still yields A.
Canvas* Canvas::GetTopCanvas() const {
  const Canvas* top = this;
  for (Transform* t = GetTransform()->GetParent(); t; t = t->GetParent()) {
    for (const auto& component : t->GetGameObject()->Components()) {
      if ((UiComponentKinds::Of(*component) & UiComponentKinds::CANVAS) &&
          component->IsActiveAndEnabled()) {
        top = static_cast<const Canvas*>(component.get());
      }
    }
  }
  return const_cast<Canvas*>(top);
}

Camera* Canvas::EventCamera() const {
  const Canvas* root = GetTopCanvas();
  // The top canvas has no enabled canvas above it, so this recursion goes one level deep.
  if (root != this) return root->EventCamera();
  switch (renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return worldCamera.Get();
    case RenderMode::WorldSpace:
      return worldCamera ? worldCamera.Get() : Camera::Main();
  }
  return nullptr;
}

bool Canvas::IsOverlay() const {
  const Canvas* root = GetTopCanvas();
  if (root != this) return root->IsOverlay();
  return renderMode == RenderMode::ScreenSpaceOverlay ||
         (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera);
}

std::vector<Canvas*> Canvas::ActiveRootCanvases() {
  std::vector<Canvas*> roots;
  for (Canvas* c : Registry()) {
    if (c->IsActiveAndEnabled() && c->GetRootCanvas() == c) roots.push_back(c);
  }
  // A camera canvas of order 5 comes before an overlay of order -1. The sort must be stable to
  // keep ties in list order.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    bool ao = a->IsOverlay();
    bool bo = b->IsOverlay();
    if (ao != bo) return !ao;
    return a->sortingOrder < b->sortingOrder;
  });
  return roots;
}

void Canvas::ForceUpdateCanvases() { CanvasUpdate::Run(); }

void Canvas::OnEnable() {
  // Placement and layout skip a canvas that has no rectangle.
  if (!GetGameObject()->GetComponent<RectTransform>()) {
    GetGameObject()->AddComponent<RectTransform>();
  }
  if (Engine* engine = Engine::Current()) engine->GetOrAddSystem<UiSystem>();
  // Where a root canvas is does not change its batches (they are in its own space); a nested
  // one is tracked again by the next pass that draws it.
  GetTransform()->TrackForInterface(false);
  auto& list = Registry();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  UiChanges::Mark();
}

void Canvas::OnDisable() {
  Unregister();
  UiChanges::Mark();
}

void Canvas::OnDestroy() { Unregister(); }

}  // namespace engine
