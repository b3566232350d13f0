#pragma once

#include <nlohmann/json.hpp>

#include "engine/json/JsonTraits.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

// Curves in records and templates: {"keys": [{"time", "value", "inTangent", "outTangent"}...],
// "preWrapMode", "postWrapMode"} (wrap modes as their integer). A key needs its time and value
// (tangents default to 0); a text without "keys" keeps the curve's keys, one without a wrap mode
// keeps that mode.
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

}  // namespace engine
