/*
 * Collects the graphics under a pointer for one canvas and appends them to a shared result list,
 * topmost first. It walks all graphics below the root canvas in hierarchy order, drops those that
 * cannot take the hit, and leaves the rectangle and mask test to each graphic. A null event camera
 * selects overlay handling throughout, where distances are 0 and world positions are plain screen
 * positions.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

Canvas* GraphicRaycaster::GetCanvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::EventCamera() const {
  Canvas* canvas = GetCanvas();
  if (!canvas || canvas->IsOverlay()) return nullptr;
  return canvas->EventCamera();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData,
                               std::vector<RaycastResult>& results) {
  Canvas* canvas = GetCanvas();
  if (!canvas || !canvas->IsActiveAndEnabled()) return;
  Canvas* drawing = canvas->GetRootCanvas();
  Camera* camera = EventCamera();
  const bool overlay = camera == nullptr;
  if (!overlay) {
    // A pointer outside the camera's viewport is not on this canvas at all.
    const Rect viewport = camera->PixelRect();
    if (!viewport.Contains(eventData.position)) return;
  }

  const std::vector<Canvas*> order = Canvas::ActiveRootCanvases();
  const auto found = std::find(order.begin(), order.end(), drawing);
  const int renderOrder = found == order.end() ? -1 : static_cast<int>(found - order.begin());
  const Ray ray = overlay ? Ray(Vector3(0), Vector3(0, 0, 1))
                          : camera->ScreenPointToRay(Vector3(eventData.position, 0));
  const Vector3 viewForward = overlay ? Vector3(0, 0, 1) : camera->GetTransform()->Forward();

  // Hierarchy order is drawing order, so a later graphic lies on top of an earlier one.
  std::vector<Graphic*> graphics = drawing->GetGameObject()->GetComponentsInChildren<Graphic>();
  int depth = -1;
  const size_t first = results.size();
  for (Graphic* graphic : graphics) {
    Canvas* own = graphic->GetCanvas();
    if (!own || own->GetRootCanvas() != drawing) continue;
    // Counted before the filters below, so depth reflects the place in the walk and not among the
    // hits. If the second of three graphics is no raycast target, the other two still get 0 and 2.
    ++depth;
    if (!graphic->IsActiveAndEnabled() || !graphic->raycastTarget) continue;
    GameObject* object = graphic->GetGameObject();
    if (!CanvasGroup::EffectiveBlocksRaycasts(object)) continue;
    const Transform* transform = graphic->GetTransform();
    if (ignoreReversedGraphics && glm::dot(viewForward, transform->Forward()) <= 0) continue;
    float distance = 0;
    if (!overlay) {
      const Vector3 normal = transform->Forward();
      const float facing = glm::dot(normal, ray.GetDirection());
      // The ray runs parallel to the graphic's plane: there is no crossing point, and the division
      // below would be by zero.
      if (facing == 0) continue;
      // Distance along the ray to the plane. From the origin along +z to a plane at z = 10 it is
      // 10 / 1 = 10; a flipped normal gives -10 / -1, the same. Negative means behind the ray's
      // start.
      distance = glm::dot(normal, transform->GetPosition() - ray.GetOrigin()) / facing;
      if (distance < 0) continue;
    }
    if (!graphic->Raycast(eventData.position, camera)) continue;
    RaycastResult hit;
    hit.gameObject = object;
    hit.module = this;
    hit.overlay = overlay;
    hit.cameraDepth = overlay ? 0 : camera->depth;
    hit.sortingOrder = drawing->sortingOrder;
    hit.renderOrder = renderOrder;
    hit.depth = depth;
    hit.distance = distance;
    hit.screenPosition = eventData.position;
    hit.worldPosition = overlay ? Vector3(eventData.position, 0) : ray.GetPoint(distance);
    results.push_back(hit);
  }
  // Depth only grows along the walk: topmost first is the walk reversed.
  std::reverse(results.begin() + static_cast<std::ptrdiff_t>(first), results.end());
  // Indices count over the whole list, so they are set after the reversal. With two earlier
  // results, the topmost hit here gets 2.
  for (size_t i = first; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

}  // namespace engine
