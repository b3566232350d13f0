/*
 * Brings the canvases up to date in a fixed order: scale factors and root rectangles first, then
 * layouts, then the graphics lists and their meshes. Each step reads what the one before it wrote.
 * The lists stay on the canvases as raw pointers between updates; StepFades walks them, and Forget
 * takes a graphic out of them.
 */
#include "engine/ui/CanvasUpdate.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponentKinds.h"

namespace engine {
namespace {

// The bands a root canvas keeps clear, cut to the screen's height.
std::pair<float, float> ClampedBands(const Canvas& canvas, float height) {
  // The bottom band wins: at height 1000, bands of 700 and 500 become 700 and 300.
  const float bottom = std::min(canvas.ReservedBottom(), height);
  return {bottom, std::min(canvas.ReservedTop(), height - bottom)};
}

// Appends parents before children and siblings in order, so later entries draw on top. The rules
// for skipping objects match those of CanvasBatcher's Visit.
void Collect(Transform* t, Canvas& canvas, std::vector<Graphic*>& out, bool isRoot) {
  GameObject* object = t->GetGameObject();
  if (!object->IsActiveInHierarchy()) return;
  // Elements without a rectangle of their own move what is drawn below them too.
  if (!isRoot) t->TrackForInterface();
  size_t first = out.size();
  for (const auto& component : object->Components()) {
    uint32_t kinds = UiComponentKinds::Of(*component);
    if (!isRoot && (kinds & UiComponentKinds::CANVAS)) {
      // A nested canvas that sorts on its own draws its subtree itself.
      auto* nested = static_cast<Canvas*>(component.get());
      if (nested->IsEnabled() && nested->overrideSorting) {
        // Graphics listed before the canvas on the same object were already added, so they are
        // taken back.
        out.resize(first);
        return;
      }
    }
    if ((kinds & UiComponentKinds::GRAPHIC) && component->IsEnabled()) {
      out.push_back(static_cast<Graphic*>(component.get()));
    }
  }
  for (int i = 0; i < t->GetChildCount(); ++i) Collect(t->GetChild(i), canvas, out, false);
}

}  // namespace

void CanvasUpdate::Run() {
  std::vector<Canvas*> roots = Canvas::ActiveRootCanvases();
  PlaceRoots(roots);
  LayOut(roots);
}

void CanvasUpdate::PlaceRoots(const std::vector<Canvas*>& roots) {
  for (Canvas* canvas : roots) {
    // A nested canvas that sorts on its own is still placed and laid out by its parent.
    if (!canvas->IsRootCanvas()) continue;
    // The scaler must run before PlaceRoot, which divides the layout size by the factor.
    if (auto* scaler = canvas->GetGameObject()->GetComponent<CanvasScaler>();
        scaler && scaler->IsEnabled() && canvas->renderMode != RenderMode::WorldSpace) {
      scaler->Apply(*canvas);
    }
    PlaceRoot(*canvas);
  }
}

void CanvasUpdate::LayOut(const std::vector<Canvas*>& roots) {
  for (Canvas* canvas : roots) {
    if (!canvas->IsRootCanvas()) continue;
    if (RectTransform* rect = canvas->GetRectTransform()) {
      rect->ApplyActiveLayout();
      LayoutRebuilder::RebuildTree(*rect);
    }
  }
  // A second pass, because a nested canvas that sorts on its own may come earlier in the list than
  // the root that lays it out. All rectangles must be final before meshes are rebuilt.
  for (Canvas* canvas : roots) {
    CollectGraphics(*canvas);
    for (Graphic* g : canvas->graphics) g->Rebuild();
  }
}

// Works on the lists from the last layout, so a graphic added since then does not step until it is
// collected.
void CanvasUpdate::StepFades(float deltaTime, float unscaledDeltaTime) {
  for (Canvas* canvas : Canvas::ActiveRootCanvases()) {
    for (Graphic* g : canvas->graphics) g->StepCrossFade(deltaTime, unscaledDeltaTime);
  }
}

Vector2 CanvasUpdate::ScreenSize(const Canvas& canvas) {
  const Canvas* root = canvas.GetTopCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceCamera && root->worldCamera) {
    const Camera* camera = root->worldCamera.Get();
    return Vector2(camera->PixelWidth(), camera->PixelHeight());
  }
  return Vector2(Screen::Width(), Screen::Height());
}

// The height reaches 0 when the bands cover the screen; ComputeScaleFactor then answers 1 when
// scaling with the screen.
Vector2 CanvasUpdate::LayoutSize(const Canvas& canvas) {
  const Vector2 screen = ScreenSize(canvas);
  const auto [bottom, top] = ClampedBands(*canvas.GetTopCanvas(), screen.y);
  return Vector2(screen.x, screen.y - bottom - top);
}

// Searching the enabled canvases is enough, since a canvas empties its list when it leaves the
// registry.
void CanvasUpdate::Forget(const Graphic* graphic) {
  for (Canvas* canvas : Canvas::Registry()) {
    auto& list = canvas->graphics;
    list.erase(std::remove(list.begin(), list.end(), graphic), list.end());
  }
}

void CanvasUpdate::PlaceRoot(Canvas& canvas) {
  if (canvas.renderMode == RenderMode::WorldSpace) return;
  RectTransform* rect = canvas.GetRectTransform();
  if (!rect) return;
  Transform* transform = canvas.GetTransform();
  Vector2 screen = ScreenSize(canvas);
  float scale = canvas.GetScaleFactor();
  // The reserved bands shorten the rectangle and move its middle up by half their difference.
  const auto [bottom, top] = ClampedBands(canvas, screen.y);
  // On a screen 1000 high with 100 reserved below, the rectangle is 900 pixels high and its middle
  // moves from 500 to 550, so it spans 100 to 1000.
  const float lift = (bottom - top) / 2;
  Vector2 size = LayoutSize(canvas) / scale;
  // With both anchors at one point the size delta is the full size, and the centred pivot makes
  // the position set below the rectangle's middle.
  rect->SetAnchorMin(Vector2(0, 0));
  rect->SetAnchorMax(Vector2(0, 0));
  rect->SetPivot(Vector2(0.5f, 0.5f));
  rect->SetSizeDelta(size);
  Camera* camera = canvas.worldCamera.Get();
  if (canvas.renderMode == RenderMode::ScreenSpaceCamera && camera) {
    Transform* view = camera->GetTransform();
    // Kept between the clip planes, since a canvas outside them would not be seen.
    float distance = std::clamp(canvas.planeDistance, camera->nearClipPlane, camera->farClipPlane);
    // Height of the view in world units at that distance: 60 degrees at distance 100 gives about
    // 115.5.
    float viewHeight =
        camera->orthographic
            ? 2 * camera->orthographicSize
            : 2 * distance * std::tan(camera->fieldOfView * 0.5f * 3.14159265f / 180);
    // World units per canvas unit: a view 10 high on 1000 pixels with scale factor 2 gives 0.02.
    float unit = viewHeight * scale / screen.y;
    // The lift is in pixels; dividing by scale makes canvas units, and unit turns those into world
    // units.
    transform->SetPositionAndRotation(
        view->GetPosition() + view->Forward() * distance + view->Up() * (lift / scale * unit),
        view->GetRotation());
    transform->SetLocalScale(Vector3(unit, unit, unit));
  } else {
    // Overlays, and camera canvases without a camera, use one world unit per screen pixel.
    transform->SetPositionAndRotation(Vector3(screen.x * 0.5f, screen.y * 0.5f + lift, 0),
                                      Quaternion(1, 0, 0, 0));
    transform->SetLocalScale(Vector3(scale, scale, scale));
  }
}

void CanvasUpdate::CollectGraphics(Canvas& canvas) {
  canvas.graphics.clear();
  Collect(canvas.GetTransform(), canvas, canvas.graphics, true);
  // Depth is the index in this canvas's list, so it compares graphics within one canvas only.
  for (size_t i = 0; i < canvas.graphics.size(); ++i)
    canvas.graphics[i]->depth = static_cast<int>(i);
}

}  // namespace engine
