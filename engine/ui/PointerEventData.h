#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

// The state of one pointer (a mouse button or a finger) as the input module tracks it from press
// to release. Object fields are weak: a handler may destroy what it was pressed on.
class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  // Pointer ids: mouse buttons are negative (left -1, right -2, middle -3), fingers their id.
  static constexpr int MOUSE_LEFT_ID = -1;
  static constexpr int MOUSE_RIGHT_ID = -2;
  static constexpr int MOUSE_MIDDLE_ID = -3;

  using BaseEventData::BaseEventData;

  int pointerId = MOUSE_LEFT_ID;
  InputButton button = InputButton::Left;
  Vector2 position{0, 0};  // screen pixels from the lower left corner
  Vector2 delta{0, 0};     // since the previous frame
  Vector2 pressPosition{0, 0};
  Vector2 scrollDelta{0, 0};
  float clickTime = 0;  // unscaled time of the last click
  int clickCount = 0;   // consecutive clicks within a short time
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;

  Ref<GameObject> pointerEnter;     // the object the pointer is over
  Ref<GameObject> pointerPress;     // the handler that took the press (click target)
  Ref<GameObject> rawPointerPress;  // the object under the press, handler or not
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;  // the handler that receives drag events
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;  // pointerEnter and its parents that received enter

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
  bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
  Camera* EnterEventCamera() const;
  Camera* PressEventCamera() const;
};

}  // namespace engine
