#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// A list of input events by frame, replayed one frame at a time by the input system. The file
// form is a JSON array of objects, frames counted from the start of playback:
//   [{"frame": 0, "type": "touchBegin", "finger": 0, "x": 100, "y": 200},
//    {"frame": 3, "type": "keyDown", "key": "LeftArrow"},
//    {"frame": 4, "type": "mouseDown", "button": 0, "x": 10, "y": 20}]
// Fields by type: keys "key"; mouse buttons "button" and optional "x", "y"; mouse moves "x", "y"
// and optional "dx", "dy"; wheel "dx", "dy"; touches "finger", "x", "y" and optional "radius",
// "radiusVariance" (the contact size of that event, 0 when left out, as on devices that do not
// measure it); mousePresence "present"; applicationPause "paused" (true: to the background,
// false: back).
class InputScript {
 public:
  std::vector<InputEvent> events;  // in frame order

  // Logs what is wrong (event index, frame and field) and returns none for a malformed script,
  // including numbers a float cannot hold.
  static std::optional<InputScript> Parse(std::string_view json);
  static std::optional<InputScript> Load(const std::filesystem::path& path);
  // Events holding a non-finite number are left out (logged): JSON cannot hold them.
  std::string ToJson() const;
  // Refuses (logged, nothing written) a script holding a non-finite number.
  bool Save(const std::filesystem::path& path) const;
  // The first field of the event holding an infinity or NaN; null when all are finite.
  static const char* NonFiniteField(const InputEvent& event);
  // The frame of the last event; -1 when empty.
  int LastFrame() const;
};

}  // namespace engine
