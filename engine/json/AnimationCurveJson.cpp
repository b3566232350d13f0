/*
 * Writes curves and their keyframes as JSON objects and reads them back. The curve's traits hand
 * the key list to the vector traits and the wrap modes to theirs. Reading a curve gathers
 * everything in locals and replaces the curve only when all of it has passed, so a failed read
 * leaves it unchanged.
 */
#include "engine/json/AnimationCurveJson.h"

#include <vector>

namespace engine {

void JsonTraits<Keyframe>::Write(JsonWriter& writer, const Keyframe& key) {
  writer.BeginObject();
  writer.Key("time");
  writer.Float(key.time);
  writer.Key("value");
  writer.Float(key.value);
  writer.Key("inTangent");
  writer.Float(key.inTangent);
  writer.Key("outTangent");
  writer.Float(key.outTangent);
  writer.EndObject();
}

bool JsonTraits<Keyframe>::Read(const nlohmann::ordered_json& value, Keyframe& out,
                                JsonReadContext& context) {
  if (!value.is_object()) return context.TypeError("an object", value);
  // Checked here because ReadMember accepts an absent member, which is what lets the tangents be
  // left out.
  if (!value.contains("time") || !value.contains("value")) {
    return context.Fail("a key needs \"time\" and \"value\"");
  }
  // Clears whatever key was there, so a tangent the text leaves out becomes the default and not
  // the old one.
  out = Keyframe{};
  return detail::ReadMember(value, "time", out.time, context) &&
         detail::ReadMember(value, "value", out.value, context) &&
         detail::ReadMember(value, "inTangent", out.inTangent, context) &&
         detail::ReadMember(value, "outTangent", out.outTangent, context);
}

void JsonTraits<AnimationCurve>::Write(JsonWriter& writer, const AnimationCurve& curve) {
  writer.BeginObject();
  writer.Key("keys");
  JsonTraits<std::vector<Keyframe>>::Write(writer, curve.GetKeys());
  writer.Key("preWrapMode");
  JsonTraits<CurveWrapMode>::Write(writer, curve.GetPreWrapMode());
  writer.Key("postWrapMode");
  JsonTraits<CurveWrapMode>::Write(writer, curve.GetPostWrapMode());
  writer.EndObject();
}

bool JsonTraits<AnimationCurve>::Read(const nlohmann::ordered_json& value, AnimationCurve& out,
                                      JsonReadContext& context) {
  if (!value.is_object()) return context.TypeError("an object", value);
  // Seeding the locals with the present values is what keeps absent members: {"preWrapMode": 1}
  // changes only that mode.
  std::vector<Keyframe> keys = out.GetKeys();
  CurveWrapMode pre = out.GetPreWrapMode();
  CurveWrapMode post = out.GetPostWrapMode();
  if (!detail::ReadMember(value, "keys", keys, context) ||
      !detail::ReadMember(value, "preWrapMode", pre, context) ||
      !detail::ReadMember(value, "postWrapMode", post, context)) {
    return false;
  }
  // Only the three named modes pass, so a number such as 7 never reaches the curve.
  for (CurveWrapMode mode : {pre, post}) {
    if (mode != CurveWrapMode::Clamp && mode != CurveWrapMode::Loop &&
        mode != CurveWrapMode::PingPong) {
      return context.Fail("a wrap mode must be 0 (clamp), 1 (loop) or 2 (ping-pong)");
    }
  }
  AnimationCurve curve(std::move(keys));
  curve.SetPreWrapMode(pre);
  curve.SetPostWrapMode(post);
  out = std::move(curve);
  return true;
}

}  // namespace engine
