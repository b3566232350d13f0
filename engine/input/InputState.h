#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/MathTypes.h"

namespace engine {

// What the game reads from input in one frame, built from raw events. Each frame is
// BeginFrame, any number of Apply, then EndFrame. Down and up flags hold for exactly the frame in
// which the event arrived.
class InputState {
 public:
  static constexpr int MOUSE_BUTTONS = 5;
  // Axis tuning, the usual values for digital keys: full deflection in a third of a second, back
  // to rest as fast, and a reversal starts from zero.
  static constexpr float AXIS_SENSITIVITY = 3;
  static constexpr float AXIS_GRAVITY = 3;
  static constexpr float AXIS_DEAD_ZONE = 0.001f;
  static constexpr float MOUSE_AXIS_SENSITIVITY = 0.1f;

  void BeginFrame();
  void Apply(const InputEvent& event);
  void EndFrame(float unscaledDeltaTime);
  // Events that let go of everything held: keys, buttons and touches (as cancelled). Used when
  // the window loses focus, whose releases the platform never delivers.
  std::vector<InputEvent> ReleaseEverything() const;

  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;

  bool MousePresent() const { return mousePresent; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector3 MousePosition() const { return {mousePosition.x, mousePosition.y, 0}; }
  Vector2 MouseScrollDelta() const { return scrollDelta; }

  // The text typed this frame, in order (UTF-8).
  const std::string& InputString() const { return inputString; }
  // Whether any typed text has arrived since start: the platform then delivers text events and
  // key presses need not be read as characters.
  bool TextInputDelivered() const { return textInputDelivered; }

  int TouchCount() const { return static_cast<int>(tracked.size()); }
  // In the order the fingers went down. An index out of range is a caller error: it logs and
  // returns an empty touch.
  Touch GetTouch(int index) const;

  // "Horizontal", "Vertical" (arrows and WASD, smoothed), "Mouse X", "Mouse Y" (pointer movement
  // this frame). Unknown names log an error once and read 0.
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const;

  // Touches also drive mouse button 0 and the pointer (the first finger down). On by default.
  bool simulateMouseWithTouches = true;
  // Off: only one finger at a time is reported.
  bool multiTouchEnabled = true;

 private:
  struct TrackedTouch {
    Touch touch;
    // Ended or cancelled in the frame it began: reported as began now, as ended next frame.
    bool endPending = false;
    TouchPhase pendingPhase = TouchPhase::Ended;
  };

  void ApplyKey(KeyCode key, bool down);
  void ApplyMouseButton(int button, bool down);
  void MovePointer(Vector2 position, const Vector2* delta);
  void ApplyTouch(const InputEvent& event);
  TrackedTouch* FindTouch(int fingerId);
  float DigitalAxisTarget(KeyCode positive, KeyCode positiveAlt, KeyCode negative,
                          KeyCode negativeAlt) const;
  static float SmoothAxis(float value, float target, float dt);

  static constexpr size_t KEY_COUNT = static_cast<size_t>(KeyCode::Count);
  std::array<bool, KEY_COUNT> keysHeld{};
  std::array<bool, KEY_COUNT> keysDown{};
  std::array<bool, KEY_COUNT> keysUp{};

  bool mousePresent = false;
  std::array<bool, MOUSE_BUTTONS> buttonsHeld{};
  std::array<bool, MOUSE_BUTTONS> buttonsDown{};
  std::array<bool, MOUSE_BUTTONS> buttonsUp{};
  Vector2 mousePosition{0, 0};
  Vector2 mouseDelta{0, 0};
  Vector2 scrollDelta{0, 0};
  int mouseFinger = -1;  // the finger standing in for the mouse
  std::string inputString;
  bool textInputDelivered = false;

  std::vector<TrackedTouch> tracked;

  float horizontal = 0;
  float vertical = 0;
  mutable std::set<std::string, std::less<>> reportedAxes;
};

}  // namespace engine
