#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderListEntry.h"
#include "engine/resources/Texture2D.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view of the scene. Screen points are in pixels of the camera's target (the window, or its
// target texture) from the lower left corner, with z the distance in front of the camera;
// viewport points are the same over the camera's rectangle in 0..1.
class Camera : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "Camera";
  static constexpr std::string_view MAIN_CAMERA_TAG = "MainCamera";

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height
  Rect rect{0, 0, 1, 1};       // viewport on the target, normalised
  // The part of the viewport (normalised over it) the camera clears and draws; the projection
  // stays the whole viewport's. A camera whose picture is shown over only part of the screen
  // saves drawing the rest.
  Rect scissorRect{0, 0, 1, 1};
  float depth = 0;  // lower draws first
  uint32_t cullingMask = 0xFFFFFFFFu;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  std::shared_ptr<RenderTexture> targetTexture;
  // Colour grading: a strip of N slices of N x N (256x16 or 1024x32; red across a slice, green
  // up, blue across the slices), applied to everything this camera drew. Null turns it off.
  std::shared_ptr<Texture2D> colorGradingLut;
  float colorGradingContribution = 1;

  // The enabled camera tagged MainCamera, or null.
  static Camera* Main();
  // Enabled cameras on active objects, in drawing order (target textures first, then depth,
  // then the scene's order).
  static std::vector<Camera*> AllCameras();

  ~Camera() override;
  // Takes every setting of the other camera (lens, viewport, depth, mask, clearing, target and
  // grading); the transform stays as it is.
  void CopyFrom(const Camera& other);
  // Joins and leaves the render system's cameras.
  void OnEnable() override;
  void OnDisable() override;

  // Size of what the camera draws into: its target texture or the screen.
  int TargetWidth() const;
  int TargetHeight() const;
  Rect PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  // Right-handed clip conventions for GL: camera space looks down -z.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

  static constexpr auto Fields() {
    return std::make_tuple(
        Field("fieldOfView", &Camera::fieldOfView), Field("nearClipPlane", &Camera::nearClipPlane),
        Field("farClipPlane", &Camera::farClipPlane), Field("orthographic", &Camera::orthographic),
        Field("orthographicSize", &Camera::orthographicSize), Field("depth", &Camera::depth),
        Field("cullingMask", &Camera::cullingMask),
        Field("backgroundColor", &Camera::backgroundColor),
        Field("clearFlags", &Camera::clearFlags));
  }

 private:
  friend class RenderSystem;
  RenderListEntry listed;
};

}  // namespace engine
