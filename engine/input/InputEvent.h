#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/MathTypes.h"

namespace engine {

enum class InputEventType {
  KeyDown,
  KeyUp,
  MouseDown,
  MouseUp,
  MouseMove,
  MouseWheel,
  TouchBegin,
  TouchMove,
  TouchEnd,
  TouchCancel,
  MousePresence,
  // Characters the platform's keyboard layout typed (UTF-8), apart from the key presses.
  TextInput,
  // The application going to the background (focus lost, minimised) or coming back. Carried with
  // the input so that a recorded run that lost focus replays its pause on the same frame.
  ApplicationPause,
};

std::string_view InputEventTypeName(InputEventType type);
std::optional<InputEventType> ParseInputEventType(std::string_view name);

// One raw input happening, live from the platform or replayed from a script. Positions are
// screen pixels from the lower left corner.
struct InputEvent {
  int frame = 0;  // scripts: frames after the script started
  InputEventType type = InputEventType::KeyDown;
  KeyCode key = KeyCode::None;  // keys
  int button = 0;               // mouse buttons: 0 left, 1 right, 2 middle
  int fingerId = 0;             // touches
  // Touches and mouse moves always carry a position; a mouse button may (the pointer moves there
  // first).
  bool hasPosition = false;
  Vector2 position{0, 0};
  // Mouse moves: pointer movement when the platform reports it (a locked cursor moves without
  // changing position); otherwise the change of position counts. Wheel: the scroll amount.
  bool hasDelta = false;
  Vector2 delta{0, 0};
  float radius = 0;  // touches
  float radiusVariance = 0;
  bool present = true;  // mouse presence
  std::string text;     // typed text
  bool paused = false;  // application pause: to the background (true) or back (false)

  bool operator==(const InputEvent&) const = default;

  // A touch event as scripts and tests write them.
  static InputEvent Touch(int frame, InputEventType type, int fingerId, Vector2 position,
                          float radius = 0) {
    InputEvent event;
    event.frame = frame;
    event.type = type;
    event.fingerId = fingerId;
    event.hasPosition = true;
    event.position = position;
    event.radius = radius;
    return event;
  }

  static InputEvent ApplicationPause(int frame, bool paused) {
    InputEvent event;
    event.frame = frame;
    event.type = InputEventType::ApplicationPause;
    event.paused = paused;
    return event;
  }
};

}  // namespace engine
