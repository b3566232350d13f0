#pragma once

#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

class Canvas;
class Graphic;

// The per-frame pass that brings canvases up to date before drawing: scale factors, the root
// rectangles of screen canvases, rectangles and layout groups, the drawing order of graphics
// and their meshes. Inactive subtrees are left out.
class CanvasUpdate {
 public:
  // Places the roots, then lays out every canvas.
  static void Run();
  // Scale factors and the root rectangles of screen canvases; cheap, and done every frame, as
  // it is what finds a change of screen size.
  static void PlaceRoots(const std::vector<Canvas*>& roots);
  // Rectangles, layout groups, drawing order and meshes of the placed roots.
  static void LayOut(const std::vector<Canvas*>& roots);
  // Advances the graphics' colour cross-fades.
  static void StepFades(float deltaTime, float unscaledDeltaTime);
  // The pixel size of the screen the canvas is on (its camera's for camera canvases).
  static Vector2 ScreenSize(const Canvas& canvas);
  // The part of that screen the canvas lays out in: the screen less its reserved bands.
  static Vector2 LayoutSize(const Canvas& canvas);
  // Drops a graphic that is going away from the canvases' drawing lists.
  static void Forget(const Graphic* graphic);

 private:
  static void PlaceRoot(Canvas& canvas);
  static void CollectGraphics(Canvas& canvas);
};

}  // namespace engine
