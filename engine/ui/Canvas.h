#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"

namespace engine {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of an interface tree. A screen-space canvas sizes its own rectangle to the screen
// (divided by the scale factor) and places it: overlay canvases in pixel space drawn over every
// camera, camera canvases `planeDistance` in front of `worldCamera` drawn after it (with no
// camera they fall back to overlay). World-space canvases keep the rectangle their layout gives
// and are drawn by every camera that sees their layer.
//
// Canvases draw by ascending sort order (overlays after all cameras); within one canvas in
// hierarchy order. A canvas nested in another is part of the parent's drawing unless it sets
// overrideSorting.
class Canvas : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "Canvas";

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  int sortingOrder = 0;
  bool overrideSorting = false;
  float referencePixelsPerUnit = 100;

  // Screen pixels per canvas unit, set by a CanvasScaler (1 without one). Ignored in world space.
  float GetScaleFactor() const { return scaleFactor; }
  void SetScaleFactor(float value);

  // Bands along the bottom and top of the screen kept clear (a banner shows there), in screen
  // pixels: a root screen canvas lays its rectangle out over the rest of the screen, and its
  // scaler fits the reference layout to that rest. Negative values count as 0.
  void SetReservedBands(float bottom, float top);
  float ReservedBottom() const { return reservedBottom; }
  float ReservedTop() const { return reservedTop; }

  RectTransform* GetRectTransform() const;
  bool IsRootCanvas() const;
  // The canvas whose drawing this one is part of (itself when it is a root or overrides sorting).
  Canvas* GetRootCanvas() const;
  // The outermost enabled canvas above (or this one). Its render mode, camera and scale factor
  // hold for every canvas nested in it, also for those that sort on their own.
  Canvas* GetTopCanvas() const;
  // The camera whose screen the canvas is on: null for overlays (screen pixels are canvas
  // pixels), the world camera otherwise (world space with none: Camera::Main()).
  Camera* EventCamera() const;
  // Overlay and camera canvases without a usable camera both behave as overlays.
  bool IsOverlay() const;

  // Graphics drawn by this canvas in drawing order (later is on top), as of the last update.
  const std::vector<Graphic*>& GraphicsInDrawOrder() const { return graphics; }

  // Enabled canvases that draw on their own, by drawing order: camera and world canvases by
  // sort order, then overlays by sort order; ties keep the order they were enabled in.
  static std::vector<Canvas*> ActiveRootCanvases();
  // Brings every canvas's rectangles, layouts and meshes up to date now (normally once a frame
  // before drawing).
  static void ForceUpdateCanvases();

  Canvas() = default;
  Canvas(const Canvas& other);
  ~Canvas() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static constexpr auto Fields() {
    return std::make_tuple(Field("renderMode", &Canvas::renderMode),
                           Field("worldCamera", &Canvas::worldCamera),
                           Field("planeDistance", &Canvas::planeDistance),
                           Field("sortingOrder", &Canvas::sortingOrder),
                           Field("overrideSorting", &Canvas::overrideSorting),
                           Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit));
  }

 private:
  friend class CanvasUpdate;

  // Enabled canvases in the order they were enabled.
  static std::vector<Canvas*>& Registry();
  void Unregister();

  float scaleFactor = 1;
  float reservedBottom = 0;
  float reservedTop = 0;
  std::vector<Graphic*> graphics;
};

}  // namespace engine
