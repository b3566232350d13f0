#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

class BaseRaycaster;

// One object under a pointer. The fields order the hits of all raycasters: the event system puts
// what is drawn last (on top) first.
struct RaycastResult {
  Ref<GameObject> gameObject;
  BaseRaycaster* module = nullptr;
  // Overlay canvases draw over every camera, so they outrank camera and world canvases.
  bool overlay = false;
  float cameraDepth = 0;  // camera and world canvases: later cameras draw on top
  int sortingOrder = 0;   // of the canvas
  int renderOrder = 0;    // canvases of equal sort order: drawn later, higher
  int depth = 0;          // drawing order of the graphic within its canvas
  float distance = 0;     // from the camera, nearer first (world canvases)
  int index = 0;          // order of the hit within its raycaster
  Vector2 screenPosition{0, 0};
  Vector3 worldPosition{0, 0, 0};

  bool IsValid() const { return gameObject.Get() != nullptr && module != nullptr; }
  void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
