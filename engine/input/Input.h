#pragma once

#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/MathTypes.h"

namespace engine {

class InputSystem;

// The running engine's input for this frame (its InputSystem, created on first use). Positions
// are screen pixels from the lower left corner. Down and up queries are true for exactly the
// frame in which the press or release happened. Pointer input an overlay captured this frame is
// not reported here (see PointerCapture); keys always are.
class Input {
 public:
  static InputSystem& System();

  static int TouchCount();
  // An index out of range logs an error and returns an empty touch.
  static Touch GetTouch(int index);
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  // Touches also report as mouse button 0 at the first finger's position; on by default.
  static bool SimulateMouseWithTouches();
  static void SetSimulateMouseWithTouches(bool enabled);

  static bool MousePresent();
  // Buttons: 0 left, 1 right, 2 middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 MousePosition();
  static Vector2 MouseScrollDelta();

  // "Horizontal" and "Vertical" (arrow keys and WASD, -1..1, smoothed by GetAxis), "Mouse X" and
  // "Mouse Y" (pointer movement of this frame, scaled by 0.1).
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // Text typed this frame by the platform's keyboard layout (UTF-8), and whether the platform
  // delivers typed text at all (a scripted run may give key presses only).
  static const std::string& InputString();
  static bool TextInputDelivered();
};

}  // namespace engine
