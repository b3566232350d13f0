/*
 * Maps event types to the names used in script files and back through one table.
 */
#include "engine/input/InputEvent.h"

#include <array>

namespace engine {

namespace {
// Indexed by the enum's value, so the order must match InputEventType: entry 11, "text", stands
// for TextInput.
constexpr std::array<std::string_view, 13> NAMES = {
    "keyDown",       "keyUp",      "mouseDown",       "mouseUp",  "mouseMove",
    "mouseWheel",    "touchBegin", "touchMove",       "touchEnd", "touchCancel",
    "mousePresence", "text",       "applicationPause"};
}

std::string_view InputEventTypeName(InputEventType type) {
  return NAMES[static_cast<size_t>(type)];
}

std::optional<InputEventType> ParseInputEventType(std::string_view name) {
  for (size_t i = 0; i < NAMES.size(); ++i) {
    if (NAMES[i] == name) return static_cast<InputEventType>(i);
  }
  return std::nullopt;
}

}  // namespace engine
