#pragma once

// How animation data is spelled in content: keys {"time", "value", "inTangent", "outTangent"}
// (tangents default to 0), curves {"keys": [...], "preWrapMode": 0, "postWrapMode": 0} with the
// wrap modes as integers (0 clamp, 1 loop, 2 ping-pong), and event arguments as null, an integer,
// a number with a fraction or exponent or {"float": number} (float), or a string.

#include "engine/core/MessageArg.h"
#include "engine/json/JsonTraits.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

template <>
struct JsonTraits<Keyframe> {
  static void Write(JsonWriter& writer, const Keyframe& key);
  static bool Read(const nlohmann::ordered_json& value, Keyframe& out, JsonReadContext& context);
};

template <>
struct JsonTraits<AnimationCurve> {
  static void Write(JsonWriter& writer, const AnimationCurve& curve);
  static bool Read(const nlohmann::ordered_json& value, AnimationCurve& out,
                   JsonReadContext& context);
};

template <>
struct JsonTraits<MessageArg> {
  static void Write(JsonWriter& writer, const MessageArg& arg);
  static bool Read(const nlohmann::ordered_json& value, MessageArg& out, JsonReadContext& context);
};

}  // namespace engine
