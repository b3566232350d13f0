#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class BaseInputModule;

// The one dispatcher of interface input: each frame its input module turns pointers and keys
// into events for the top-most element under each pointer, and it keeps the selected object.
// Disabling it blocks all interface input at once (presses in progress are released without a
// click, hovers exit and the selection is cleared). Without an input module on its object it adds
// a StandaloneInputModule when it first runs.
class EventSystem : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "EventSystem";

  // Selected when the event system first runs.
  Ref<GameObject> firstSelectedGameObject;
  // Pixels a press must travel before it becomes a drag.
  int pixelDragThreshold = 10;

  // The first enabled event system on an active object; null when there is none.
  static EventSystem* Current();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Runs the input module for this frame unless it already ran. Queries made before the event
  // system's own update call this, so their answer never lags a frame behind.
  void EnsureProcessed();

  GameObject* GetCurrentSelectedGameObject() const { return selected.Get(); }
  // Sends deselect to the old object and select to the new one. A call made from inside a
  // select or deselect handler is refused with an error (it would recurse).
  void SetSelectedGameObject(GameObject* target);
  void SetSelectedGameObject(GameObject* target, BaseEventData& eventData);
  bool AlreadySelecting() const { return selecting; }

  // Every hit under the pointer from all raycasters, top-most first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // True while the pointer (PointerEventData ids: mouse -1, -2, -3, fingers their id) is over an
  // element that catches taps. Always false while the event system is off.
  bool IsPointerOverGameObject(int pointerId = PointerEventData::MOUSE_LEFT_ID);

  BaseInputModule* GetInputModule() const;

  static constexpr auto Fields() {
    return std::make_tuple(Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject),
                           Field("pixelDragThreshold", &EventSystem::pixelDragThreshold));
  }

  // True when a should be listed before b (a is drawn over b).
  static bool IsOnTop(const RaycastResult& a, const RaycastResult& b);

 private:
  Ref<GameObject> selected;
  bool selecting = false;
  bool deselectWhenDone = false;
  bool firstSelectionDone = false;
  uint64_t processedFrame = UINT64_MAX;
};

}  // namespace engine
