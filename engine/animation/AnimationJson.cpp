/*
 * Converts event arguments to and from JSON so that the kind held by the variant survives a round
 * trip. An int becomes a bare number, a float an object with one key, and an empty argument null.
 */
#include "engine/animation/AnimationJson.h"

#include <vector>

namespace engine {

void JsonTraits<MessageArg>::Write(JsonWriter& writer, const MessageArg& arg) {
  if (const int* i = std::get_if<int>(&arg)) {
    writer.Int(*i);
  } else if (const float* f = std::get_if<float>(&arg)) {
    // Wrapped, because a whole float would otherwise read back as an int.
    writer.BeginObject();
    writer.Key("float");
    writer.Float(*f);
    writer.EndObject();
  } else if (const std::string* s = std::get_if<std::string>(&arg)) {
    writer.String(*s);
  } else {
    writer.Null();
  }
}

bool JsonTraits<MessageArg>::Read(const nlohmann::ordered_json& value, MessageArg& out,
                                  JsonReadContext& context) {
  if (value.is_null()) {
    out = std::monostate{};
  } else if (value.is_number_integer()) {
    // Reading goes through the int traits, so their failure is passed on and out keeps its old
    // value.
    int i = 0;
    if (!JsonTraits<int>::Read(value, i, context)) return false;
    // The kind follows the spelling: 2 becomes an int, while 2.0 and {"float": 2} both become a
    // float.
    out = i;
  } else if (value.is_number_float() || (value.is_object() && value.contains("float"))) {
    float f = 0;
    if (value.is_object()) {
      // An object such as {"float": 2, "x": 1} is refused rather than having its extra key
      // ignored.
      if (value.size() != 1) return context.Fail("a float argument has only the key \"float\"");
      auto scope = context.Enter("float");
      if (!JsonTraits<float>::Read(value["float"], f, context)) return false;
    } else if (!JsonTraits<float>::Read(value, f, context)) {
      return false;
    }
    out = f;
  } else if (value.is_string()) {
    out = value.get<std::string>();
  } else {
    return context.TypeError("null, a number, {\"float\": number} or a string", value);
  }
  return true;
}

}  // namespace engine
