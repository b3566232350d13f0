/*
 * Turns input scripts into JSON text and back. Parse reads an array, hands its elements to
 * ReadEvent and sorts the result by frame; the reading helpers report trouble by throwing
 * ParseError, which Parse catches and logs, so one bad event rejects the whole script. ToJson goes
 * the other way through WriteEvent, which must use the field names ReadEvent looks for. Load and
 * Save wrap the two with file access, and Save refuses a script that ToJson could write only in
 * part.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/json/JsonReadContext.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Thrown by the reading helpers with the reason alone; Parse puts the event's index and frame in
// front before logging it.
struct ParseError {
  std::string message;
};

// Values shown in a reason: a short text as it is, longer ones cut, anything else by its kind, so
// one line says what was wrong however large the value.
std::string Shown(const Json& value) {
  constexpr size_t SHOWN_BYTES = 32;
  if (!value.is_string()) return JsonReadContext::Describe(value);
  const std::string& text = value.get_ref<const std::string&>();
  if (text.size() <= SHOWN_BYTES) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  // The cut steps back while it would land on a UTF-8 continuation byte, so no character is split:
  // with 31 ASCII letters and then a two-byte letter, byte 32 is a continuation and the cut moves
  // to 31.
  size_t cut = SHOWN_BYTES;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  std::string shown =
      Json(text.substr(0, cut)).dump(-1, ' ', false, Json::error_handler_t::replace);
  // The dumped text ends in its closing quote, so inserting one place before the end puts the dots
  // inside the quotes.
  shown.insert(shown.size() - 1, "...");
  return shown + " (" + std::to_string(text.size()) + " bytes)";
}

const Json& Require(const Json& object, const char* field) {
  auto it = object.find(field);
  if (it == object.end()) throw ParseError{std::string("missing \"") + field + "\""};
  return *it;
}

// A number a float cannot hold would reach the game as an infinity.
float Number(const Json& value, const char* field) {
  if (!value.is_number()) throw ParseError{std::string("\"") + field + "\" is not a number"};
  const double wide = value.get<double>();
  // Compared as a double before narrowing: 1e39 is a fine double but too large for a float. The
  // negated form also turns away NaN, for which every comparison is false.
  if (!(std::fabs(wide) <= std::numeric_limits<float>::max())) {
    throw ParseError{std::string("\"") + field + "\" " + Text::ToString(wide) +
                     " is beyond the float range"};
  }
  return static_cast<float>(wide);
}

int Integer(const Json& value, const char* field) {
  if (!value.is_number_integer()) {
    throw ParseError{std::string("\"") + field + "\" is not an integer"};
  }
  // Unsigned values are compared as unsigned first, since 18446744073709551615 read as int64_t
  // would become -1 and pass the signed test. A number written as 7.0 is stored as a float and has
  // already been refused above.
  const bool inRange =
      value.is_number_unsigned()
          ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
          : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                value.get<int64_t>() <= std::numeric_limits<int>::max();
  if (!inRange) throw ParseError{std::string("\"") + field + "\" is out of range"};
  return static_cast<int>(value.get<int64_t>());
}

bool Boolean(const Json& value, const char* field) {
  if (!value.is_boolean()) throw ParseError{std::string("\"") + field + "\" is not a boolean"};
  return value.get<bool>();
}

float OptionalNumber(const Json& object, const char* field, float fallback) {
  auto it = object.find(field);
  return it == object.end() ? fallback : Number(*it, field);
}

// Reads an optional "x"/"y" (or "dx"/"dy") pair; both or neither.
bool ReadPair(const Json& object, const char* xName, const char* yName, bool required,
              Vector2& out) {
  const bool hasX = object.contains(xName);
  const bool hasY = object.contains(yName);
  // With just one of the two present this does not return, and Require then names the absent one:
  // an "x" alone gives missing "y". On false, out keeps its old value.
  if (!hasX && !hasY && !required) return false;
  out = {Number(Require(object, xName), xName), Number(Require(object, yName), yName)};
  return true;
}

// Fills event as it reads, so that a reason can name the frame once it is known.
void ReadEvent(const Json& object, InputEvent& event) {
  if (!object.is_object()) throw ParseError{"not an object"};
  // Read before the other fields so that later errors can name the frame: an event in frame 3
  // without a type is reported as "event 0, frame 3" if it comes first in the array.
  event.frame = Integer(Require(object, "frame"), "frame");
  if (event.frame < 0) throw ParseError{"\"frame\" is negative"};
  const Json& type = Require(object, "type");
  auto parsedType = type.is_string() ? ParseInputEventType(type.get<std::string>()) : std::nullopt;
  if (!parsedType) throw ParseError{"unknown \"type\" " + Shown(type)};
  event.type = *parsedType;
  switch (event.type) {
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: {
      const Json& key = Require(object, "key");
      auto parsedKey = key.is_string() ? ParseKeyCode(key.get<std::string>()) : std::nullopt;
      // A name that parses to KeyCode::None is refused as well, because such an event would press
      // no key.
      if (!parsedKey || *parsedKey == KeyCode::None) {
        throw ParseError{"unknown \"key\" " + Shown(key)};
      }
      event.key = *parsedKey;
      break;
    }
    case InputEventType::MouseDown:
    case InputEventType::MouseUp:
      event.button = Integer(Require(object, "button"), "button");
      if (event.button < 0) throw ParseError{"\"button\" is negative"};
      event.hasPosition = ReadPair(object, "x", "y", false, event.position);
      break;
    case InputEventType::MouseMove:
      event.hasPosition = ReadPair(object, "x", "y", true, event.position);
      event.hasDelta = ReadPair(object, "dx", "dy", false, event.delta);
      break;
    case InputEventType::MouseWheel:
      event.hasDelta = ReadPair(object, "dx", "dy", true, event.delta);
      break;
    case InputEventType::TouchBegin:
    case InputEventType::TouchMove:
    case InputEventType::TouchEnd:
    case InputEventType::TouchCancel:
      event.fingerId = Integer(Require(object, "finger"), "finger");
      if (event.fingerId < 0) throw ParseError{"\"finger\" is negative"};
      event.hasPosition = ReadPair(object, "x", "y", true, event.position);
      // The fallback of 0 pairs with WriteEvent, which leaves out a radius or variance of 0.
      event.radius = OptionalNumber(object, "radius", 0);
      event.radiusVariance = OptionalNumber(object, "radiusVariance", 0);
      break;
    case InputEventType::TextInput: {
      const Json& text = Require(object, "text");
      if (!text.is_string()) throw ParseError{"\"text\" is not a string"};
      event.text = text.get<std::string>();
      break;
    }
    case InputEventType::MousePresence:
      event.present = Boolean(Require(object, "present"), "present");
      break;
    case InputEventType::ApplicationPause:
      event.paused = Boolean(Require(object, "paused"), "paused");
      break;
  }
}

// The ordered JSON type keeps insertion order, so each written line starts with the frame and the
// type. A field added here needs its counterpart in ReadEvent to survive a round trip.
Json WriteEvent(const InputEvent& event) {
  Json object;
  object["frame"] = event.frame;
  object["type"] = std::string(InputEventTypeName(event.type));
  auto pair = [&](const char* xName, const char* yName, Vector2 value) {
    object[xName] = value.x;
    object[yName] = value.y;
  };
  switch (event.type) {
    case InputEventType::KeyDown:
    case InputEventType::KeyUp:
      object["key"] = std::string(KeyCodeName(event.key));
      break;
    case InputEventType::MouseDown:
    case InputEventType::MouseUp:
      object["button"] = event.button;
      if (event.hasPosition) pair("x", "y", event.position);
      break;
    case InputEventType::MouseMove:
      pair("x", "y", event.position);
      if (event.hasDelta) pair("dx", "dy", event.delta);
      break;
    case InputEventType::MouseWheel:
      pair("dx", "dy", event.delta);
      break;
    case InputEventType::TouchBegin:
    case InputEventType::TouchMove:
    case InputEventType::TouchEnd:
    case InputEventType::TouchCancel:
      object["finger"] = event.fingerId;
      pair("x", "y", event.position);
      if (event.radius != 0) object["radius"] = event.radius;
      if (event.radiusVariance != 0) object["radiusVariance"] = event.radiusVariance;
      break;
    case InputEventType::MousePresence:
      object["present"] = event.present;
      break;
    case InputEventType::TextInput:
      object["text"] = event.text;
      break;
    case InputEventType::ApplicationPause:
      object["paused"] = event.paused;
      break;
  }
  return object;
}

// Frames are never negative: a negative one is not known yet.
std::string EventName(size_t index, int frame) {
  std::string name = "event " + std::to_string(index);
  if (frame >= 0) name += ", frame " + std::to_string(frame);
  return name;
}

}  // namespace

// Checks all six numbers whatever the event type, and returns the name of the first bad one or
// null. The names are string literals, so the pointer stays valid after the call.
const char* InputScript::NonFiniteField(const InputEvent& event) {
  const std::pair<const char*, float> values[] = {
      {"x", event.position.x}, {"y", event.position.y},  {"dx", event.delta.x},
      {"dy", event.delta.y},   {"radius", event.radius}, {"radiusVariance", event.radiusVariance}};
  for (const auto& [field, value] : values) {
    if (!std::isfinite(value)) return field;
  }
  return nullptr;
}

std::optional<InputScript> InputScript::Parse(std::string_view json) {
  Json document;
  if (JsonResult parsed = JsonRecord::Parse(json, document); !parsed.ok) {
    Log::Error("Input script: not valid JSON: " + parsed.error);
    return std::nullopt;
  }
  if (!document.is_array()) {
    Log::Error("Input script: expected an array of events");
    return std::nullopt;
  }
  InputScript script;
  for (size_t i = 0; i < document.size(); ++i) {
    InputEvent event;
    // Marks the frame as unknown until ReadEvent has read it, so that EventName leaves it out of
    // the message.
    event.frame = -1;
    try {
      ReadEvent(document[i], event);
    } catch (const ParseError& error) {
      Log::Error("Input script: " + EventName(i, event.frame) + ": " + error.message);
      return std::nullopt;
    }
    script.events.push_back(std::move(event));
  }
  // Scripts may list frames in any order, but events within one frame must keep theirs: a
  // mouseDown and mouseUp both in frame 5 would otherwise be free to swap. LastFrame depends on
  // this sort too.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path) {
  auto text = Files::ReadAllText(path);
  if (!text) {
    Log::Error("Input script: cannot read " + path.string());
    return std::nullopt;
  }
  return Parse(*text);
}

std::string InputScript::ToJson() const {
  // One event per line keeps recorded scripts readable and easy to edit by hand.
  std::string text = "[";
  bool first = true;
  for (size_t i = 0; i < events.size(); ++i) {
    // JSON has no infinities: the value would be written as null, which does not replay.
    if (const char* field = NonFiniteField(events[i])) {
      Log::Error("Input script: " + EventName(i, events[i].frame) + ": \"" + field +
                 "\" is not finite; the event is left out");
      continue;
    }
    // Keyed to the first event written, not to index 0, so a skipped first event leaves no stray
    // comma. An empty script comes out as "[]".
    text += first ? "\n " : ",\n ";
    first = false;
    // Typed text may hold invalid UTF-8; the replace handler substitutes those bytes where the
    // default one would throw.
    text += WriteEvent(events[i]).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  text += first ? "]\n" : "\n]\n";
  return text;
}

bool InputScript::Save(const std::filesystem::path& path) const {
  // Checked in full before anything is written, so a refused save leaves an existing file as it
  // was.
  for (size_t i = 0; i < events.size(); ++i) {
    if (const char* field = NonFiniteField(events[i])) {
      Log::Error("Input script: " + EventName(i, events[i].frame) + ": \"" + field +
                 "\" is not finite; not saving " + path.string());
      return false;
    }
  }
  return Files::WriteAllText(path, ToJson());
}

// Takes the last element as the latest, so events must be in frame order; Parse sorts them and
// InputRecorder appends with a frame counter that only rises. The -1 tells an empty script from
// one that ends in frame 0.
int InputScript::LastFrame() const { return events.empty() ? -1 : events.back().frame; }

}  // namespace engine
