/*
 * Turns a camera's settings and transform into matrices and converts points between world,
 * viewport and screen space. Enabling and disabling the component joins it to and removes it from
 * the render system, whose list also answers the static lookups. Conversions go through the
 * viewport: PixelRect links it to screen pixels, and the view and projection matrices link it to
 * the world. Nothing is cached, so a changed setting or target size counts from the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

Camera* Camera::Main() {
  // With several tagged cameras the first in drawing order wins. Each call fetches the list anew,
  // so keep the result when using it repeatedly.
  for (Camera* camera : AllCameras()) {
    if (camera->CompareTag(MAIN_CAMERA_TAG)) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  Engine* engine = Engine::Current();
  // No render system yet: no camera was ever enabled.
  RenderSystem* render = engine ? engine->FindSystem<RenderSystem>() : nullptr;
  return render ? render->CamerasInDrawingOrder() : std::vector<Camera*>{};
}

Camera::~Camera() {
  // Covers a camera destroyed while still listed; one that never joined has no system to leave.
  if (listed.system) listed.system->Leave(*this);
}

// A new camera setting must be added here by hand. The target texture and grading strip are shared
// with the other camera, not duplicated, and the render list entry is left out because it belongs
// to each camera itself.
void Camera::CopyFrom(const Camera& other) {
  if (&other == this) return;
  fieldOfView = other.fieldOfView;
  nearClipPlane = other.nearClipPlane;
  farClipPlane = other.farClipPlane;
  orthographic = other.orthographic;
  orthographicSize = other.orthographicSize;
  rect = other.rect;
  scissorRect = other.scissorRect;
  depth = other.depth;
  cullingMask = other.cullingMask;
  clearFlags = other.clearFlags;
  backgroundColor = other.backgroundColor;
  targetTexture = other.targetTexture;
  colorGradingLut = other.colorGradingLut;
  colorGradingContribution = other.colorGradingContribution;
}

void Camera::OnEnable() { RenderSystem::Of(*this).Join(*this); }

void Camera::OnDisable() {
  if (listed.system) listed.system->Leave(*this);
}

int Camera::TargetWidth() const { return targetTexture ? targetTexture->Width() : Screen::Width(); }

int Camera::TargetHeight() const {
  return targetTexture ? targetTexture->Height() : Screen::Height();
}

Rect Camera::PixelRect() const {
  float w = static_cast<float>(TargetWidth());
  float h = static_cast<float>(TargetHeight());
  // The edges are clamped, not the size: on a target 800 wide, x 0.5 with width 1 runs from 400 to
  // 800, giving 400 pixels. A rectangle wholly outside or with negative size ends up with size 0.
  float x0 = std::clamp(rect.XMin(), 0.0f, 1.0f) * w;
  float y0 = std::clamp(rect.YMin(), 0.0f, 1.0f) * h;
  float x1 = std::clamp(rect.XMax(), 0.0f, 1.0f) * w;
  float y1 = std::clamp(rect.YMax(), 0.0f, 1.0f) * h;
  return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
  Rect pixels = PixelRect();
  // A viewport without height yields 1 instead of a division by zero.
  return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform* t = GetTransform();
  // Rotation and position only: a scaled camera object must not scale the view.
  Matrix4x4 cameraToWorld =
      glm::translate(Matrix4x4(1.0f), t->GetPosition()) * glm::mat4_cast(t->GetRotation());
  // The z flip comes after the inverse: a point 5 units ahead has z +5 relative to the camera
  // object and -5 in camera space, which is why callers read distance as -view.z.
  return glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Matrix4x4 Camera::ProjectionMatrix() const {
  if (orthographic) {
    float halfHeight = orthographicSize;
    // Size 5 with aspect 2 shows 10 units up and 20 across.
    float halfWidth = halfHeight * Aspect();
    return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Vector4 view = WorldToCameraMatrix() * Vector4(world, 1.0f);
  Vector4 clip = ProjectionMatrix() * view;
  // In perspective w is 0 for points in the camera's own plane, which have no projection; the
  // viewport centre stands in. Points behind the camera come back with negative z and, in
  // perspective, mirrored x and y, so check z before using them.
  if (clip.w == 0) return Vector3(0.5f, 0.5f, -view.z);
  Vector3 ndc = Vector3(clip) / clip.w;
  return Vector3(ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -view.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  // Place the point on the plane viewport.z in front of the camera.
  Matrix4x4 inverse = glm::inverse(ProjectionMatrix() * WorldToCameraMatrix());
  Vector2 ndc(viewport.x * 2 - 1, viewport.y * 2 - 1);
  // Unprojects the point at both ends of the clip range. The straight line between them holds
  // every world point seen there, in perspective and orthographic views alike.
  Vector4 nearPoint = inverse * Vector4(ndc, -1, 1);
  Vector4 farPoint = inverse * Vector4(ndc, 1, 1);
  Vector3 a = Vector3(nearPoint) / nearPoint.w;
  Vector3 b = Vector3(farPoint) / farPoint.w;
  Vector3 forward = GetTransform()->Forward();
  Vector3 origin = GetTransform()->GetPosition();
  // Depth is measured along the view direction, not along the slanted line. With planes at 0.3 and
  // 1000, z 10 gives t = 9.7 / 999.7, about 0.0097; t is not clamped, so depths outside the planes
  // extrapolate.
  float da = glm::dot(a - origin, forward);
  float db = glm::dot(b - origin, forward);
  if (db == da) return a;
  float t = (viewport.z - da) / (db - da);
  return a + (b - a) * t;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  Rect pixels = PixelRect();
  // An empty viewport divides by 1 instead of 0. For a viewport starting at 400 and 400 wide,
  // screen x 600 gives 0.5; points outside it fall below 0 or above 1.
  float w = pixels.width > 0 ? pixels.width : 1.0f;
  float h = pixels.height > 0 ? pixels.height : 1.0f;
  return Vector3((screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  Rect pixels = PixelRect();
  return Vector3(pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height,
                 viewport.z);
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  // The ray starts on the near plane, and a second point one unit deeper gives its direction, so
  // orthographic rays come out parallel. The z passed in is ignored.
  Vector3 nearPoint = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
  Vector3 farPoint = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane + 1));
  return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
