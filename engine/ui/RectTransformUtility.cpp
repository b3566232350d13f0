/*
 * Maps screen points onto rectangles by casting a ray at the rectangle's plane. The containment
 * test uses the local conversion, which uses the world one, so a missed plane passes up as nullopt
 * and ends as false.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Transform.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Far enough in front of any overlay element that its plane is met ahead of the ray's origin.
constexpr float OVERLAY_RAY_START = -100000.0f;

}  // namespace

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint) {
  if (camera) return camera->ScreenPointToRay(Vector3(screenPoint, 0));
  // For an unrotated element at z 0 the ray travels 100000 units and lands on the screen point's
  // own x and y.
  return Ray(Vector3(screenPoint, OVERLAY_RAY_START), Vector3(0, 0, 1));
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
  if (camera) return Vector2(camera->WorldToScreenPoint(world));
  return Vector2(world);
}

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(
    const RectTransform& rect, const Vector2& screenPoint, const Camera* camera) {
  Transform* transform = rect.GetTransform();
  // The plane goes through the pivot and faces local minus z, the side from which the overlay ray
  // reaches an unrotated element.
  Vector3 normal = transform->GetRotation() * Vector3(0, 0, -1);
  Plane plane(normal, transform->GetPosition());
  Ray ray = ScreenPointToRay(camera, screenPoint);
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return std::nullopt;
  return ray.GetPoint(enter);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(
    const RectTransform& rect, const Vector2& screenPoint, const Camera* camera) {
  auto world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
  if (!world) return std::nullopt;
  return Vector2(rect.GetTransform()->InverseTransformPoint(*world));
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        const Vector2& screenPoint,
                                                        const Camera* camera) {
  auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
  // In local space the rectangle's rotation and scale are already undone, so a plain bounds test
  // is enough: size 100 with pivot 0.5 spans -50 to 50.
  return local && rect.GetRect().Contains(*local);
}

}  // namespace engine
