/*
 * Tracks where a JSON read is and turns the first failure into a message with that place in front.
 * Entering a key or element appends to one shared path string and the returned Scope cuts it back,
 * so a Scope has to be held in a variable while its value is read, and nested ones must end
 * innermost first.
 */
#include "engine/json/JsonReadContext.h"

#include "engine/base/Text.h"

namespace engine {

JsonReadContext::Scope JsonReadContext::Enter(std::string_view key) {
  size_t length = path.size();
  if (!path.empty()) path += '.';
  path += key;
  return Scope(*this, length);
}

JsonReadContext::Scope JsonReadContext::Enter(size_t index) {
  // With path "balls" and index 3 the saved length is 5 and the path becomes "balls[3]"; leaving
  // cuts it back to "balls".
  size_t length = path.size();
  path += '[';
  path += Text::ToString(static_cast<uint64_t>(index));
  path += ']';
  return Scope(*this, length);
}

bool JsonReadContext::Fail(std::string_view message) {
  // Later calls, such as an outer reader failing because an inner one did, leave the first message
  // in place.
  if (error.empty())
    error = path.empty() ? std::string(message) : path + ": " + std::string(message);
  return false;
}

bool JsonReadContext::TypeError(std::string_view expected, const nlohmann::ordered_json& value) {
  return Fail("expected " + std::string(expected) + ", got " + Describe(value));
}

std::string JsonReadContext::Describe(const nlohmann::ordered_json& value) {
  switch (value.type()) {
    case nlohmann::ordered_json::value_t::number_integer:
      return Text::ToString(value.get<int64_t>());
    case nlohmann::ordered_json::value_t::number_unsigned:
      return Text::ToString(value.get<uint64_t>());
    case nlohmann::ordered_json::value_t::number_float:
      return Text::ToString(value.get<double>());
    case nlohmann::ordered_json::value_t::string:
      return "a string";
    case nlohmann::ordered_json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case nlohmann::ordered_json::value_t::null:
      return "null";
    case nlohmann::ordered_json::value_t::array:
      return "an array";
    case nlohmann::ordered_json::value_t::object:
      return "an object";
    default:
      return "binary data";
  }
}

}  // namespace engine
