#include "engine/input/InputScript.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

struct ParseError {
  std::string message;
};

const Json& Require(const Json& object, const char* field) {
  auto it = object.find(field);
  if (it == object.end()) throw ParseError{std::string("missing \"") + field + "\""};
  return *it;
}

float Number(const Json& value, const char* field) {
  if (!value.is_number()) throw ParseError{std::string("\"") + field + "\" is not a number"};
  return value.get<float>();
}

int Integer(const Json& value, const char* field) {
  if (!value.is_number_integer()) {
    throw ParseError{std::string("\"") + field + "\" is not an integer"};
  }
  const auto wide = value.get<int64_t>();
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
    throw ParseError{std::string("\"") + field + "\" is out of range"};
  }
  return static_cast<int>(wide);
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
  if (!hasX && !hasY && !required) return false;
  out = {Number(Require(object, xName), xName), Number(Require(object, yName), yName)};
  return true;
}

InputEvent ReadEvent(const Json& object) {
  if (!object.is_object()) throw ParseError{"not an object"};
  InputEvent event;
  event.frame = Integer(Require(object, "frame"), "frame");
  if (event.frame < 0) throw ParseError{"\"frame\" is negative"};
  const Json& type = Require(object, "type");
  auto parsedType = type.is_string() ? ParseInputEventType(type.get<std::string>()) : std::nullopt;
  if (!parsedType) throw ParseError{"unknown \"type\" " + type.dump()};
  event.type = *parsedType;
  switch (event.type) {
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: {
      const Json& key = Require(object, "key");
      auto parsedKey = key.is_string() ? ParseKeyCode(key.get<std::string>()) : std::nullopt;
      if (!parsedKey || *parsedKey == KeyCode::None) {
        throw ParseError{"unknown \"key\" " + key.dump()};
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
  return event;
}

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

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view json) {
  Json document = Json::parse(json, nullptr, false);
  if (document.is_discarded()) {
    Log::Error("Input script: not valid JSON");
    return std::nullopt;
  }
  if (!document.is_array()) {
    Log::Error("Input script: expected an array of events");
    return std::nullopt;
  }
  InputScript script;
  for (size_t i = 0; i < document.size(); ++i) {
    try {
      script.events.push_back(ReadEvent(document[i]));
    } catch (const ParseError& error) {
      Log::Error("Input script: event " + std::to_string(i) + ": " + error.message);
      return std::nullopt;
    }
  }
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
  for (size_t i = 0; i < events.size(); ++i) {
    text += i == 0 ? "\n " : ",\n ";
    text += WriteEvent(events[i]).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  text += events.empty() ? "]\n" : "\n]\n";
  return text;
}

bool InputScript::Save(const std::filesystem::path& path) const {
  return Files::WriteAllText(path, ToJson());
}

int InputScript::LastFrame() const { return events.empty() ? -1 : events.back().frame; }

}  // namespace engine
