#pragma once

// How animation data is spelled in content: curves as engine/json/AnimationCurveJson.h spells
// them, and event arguments as null, an integer, a number with a fraction or exponent or
// {"float": number} (float), or a string.

#include "engine/core/MessageArg.h"
#include "engine/json/AnimationCurveJson.h"
#include "engine/json/JsonTraits.h"

namespace engine {

template <>
struct JsonTraits<MessageArg> {
  static void Write(JsonWriter& writer, const MessageArg& arg);
  static bool Read(const nlohmann::ordered_json& value, MessageArg& out, JsonReadContext& context);
};

}  // namespace engine
