#include "engine/animation/AnimationJson.h"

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
  if (!value.contains("time") || !value.contains("value")) {
    return context.Fail("a key needs \"time\" and \"value\"");
  }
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
  std::vector<Keyframe> keys = out.GetKeys();
  CurveWrapMode pre = out.GetPreWrapMode();
  CurveWrapMode post = out.GetPostWrapMode();
  if (!detail::ReadMember(value, "keys", keys, context) ||
      !detail::ReadMember(value, "preWrapMode", pre, context) ||
      !detail::ReadMember(value, "postWrapMode", post, context)) {
    return false;
  }
  for (CurveWrapMode mode : {pre, post}) {
    if (mode != CurveWrapMode::Clamp && mode != CurveWrapMode::Loop &&
        mode != CurveWrapMode::PingPong) {
      return context.Fail("wrap mode must be 0, 1 or 2");
    }
  }
  out = AnimationCurve(std::move(keys));
  out.SetPreWrapMode(pre);
  out.SetPostWrapMode(post);
  return true;
}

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
    int i = 0;
    if (!JsonTraits<int>::Read(value, i, context)) return false;
    out = i;
  } else if (value.is_number_float() || (value.is_object() && value.contains("float"))) {
    float f = 0;
    if (value.is_object()) {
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
