#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

class Canvas;
class Graphic;

// The per-frame pass that brings canvases up to date before drawing: scale factors, the root
// rectangles of screen canvases, rectangles and layout groups, the drawing order of graphics
// and their meshes.
class CanvasUpdate {
 public:
  static void Run();
  // Advances the graphics' colour cross-fades.
  static void StepFades(float deltaTime, float unscaledDeltaTime);
  // The pixel size of the screen the canvas is on (its camera's for camera canvases).
  static Vector2 ScreenSize(const Canvas& canvas);
  // Drops a graphic that is going away from the canvases' drawing lists.
  static void Forget(const Graphic* graphic);

 private:
  static void PlaceRoot(Canvas& canvas);
  static void CollectGraphics(Canvas& canvas);
};

}  // namespace engine
