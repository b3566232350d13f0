/*
 * Reads and writes oriented points and sampled paths as JSON, with small helpers shared by the two
 * JsonTraits specialisations. A read checks the shape and the keys first, then the values, and the
 * first failure goes straight back up as false, with the context's scopes marking the place. Both
 * public reads fill a local value and assign it at the end, so a failed read leaves the caller's
 * object as it was. The writers keep to forms that the readers take back, which is why unset poses
 * and missing ground flags get their own handling.
 */
#include "src/level/LevelJson.h"

#include <cmath>
#include <vector>

#include "engine/math/Quat.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Components go into the output one at a time, so a failure at the third leaves the first two
// written. The callers here pass locals that they drop on failure.
bool ReadVector(const Json& value, Vector3& out, JsonReadContext& context) {
  if (!value.is_array() || value.size() != 3) return context.TypeError("[x, y, z]", value);
  for (size_t i = 0; i < 3; ++i) {
    if (!value[i].is_number()) return context.TypeError("[x, y, z]", value);
    const float component = value[i].get<float>();
    // A number such as 1e39 is valid JSON but lies beyond the range of a float, about 3.4e38, and
    // would turn infinite here.
    if (!std::isfinite(component)) return context.Fail("a number a float cannot hold");
    out[static_cast<int>(i)] = component;
  }
  return true;
}

// An array is taken as Euler degrees; an object is read as a quaternion and scaled to length 1.
bool ReadRotation(const Json& value, Quaternion& out, JsonReadContext& context) {
  if (value.is_array()) {
    Vector3 degrees;
    if (!ReadVector(value, degrees, context)) return false;
    out = Quat::Euler(degrees);
    return true;
  }
  if (!value.is_object())
    return context.TypeError("Euler degrees [x, y, z] or a quaternion", value);
  // Starts at zero instead of the identity, so that anything the read leaves unset counts as 0 in
  // the length test.
  Quaternion q(0, 0, 0, 0);
  if (!JsonTraits<Quaternion>::Read(value, q, context)) return false;
  const float length = glm::length(q);
  // The negated comparison also catches NaN. A tiny length is refused because the division below
  // would blow it up; (0, 0, 0, 2) passes and becomes (0, 0, 0, 1).
  if (!(length > 1e-6f) || !std::isfinite(length)) return context.Fail("a quaternion of length 0");
  out = q / length;
  return true;
}

// Refuses keys outside the list, so a misspelt key is an error and not a silent default. The value
// must be an object, which both callers test first, because it.key() throws for other kinds.
bool OnlyKeys(const Json& value, std::initializer_list<const char*> keys,
              JsonReadContext& context) {
  for (auto it = value.begin(); it != value.end(); ++it) {
    bool known = false;
    for (const char* key : keys) known = known || it.key() == key;
    if (!known) {
      auto scope = context.Enter(it.key());
      return context.Fail("unknown key");
    }
  }
  return true;
}

void WriteVector(JsonWriter& writer, const Vector3& value) {
  writer.BeginArray();
  for (int i = 0; i < 3; ++i) writer.Float(value[i]);
  writer.EndArray();
}

}  // namespace

void JsonTraits<game::OrientedPoint>::Write(JsonWriter& writer, const game::OrientedPoint& value) {
  const Quaternion& q = value.rotation;
  // Tested before the object form: a rotation of all zeros written as a quaternion would be
  // refused by ReadRotation for its length.
  if (value.position == Vector3(0, 0, 0) && q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0) {
    writer.Null();
    return;
  }
  if (value.isNone()) {
    writer.String("none");
    return;
  }
  writer.BeginObject();
  writer.Key("position");
  WriteVector(writer, value.position);
  writer.Key("rotation");
  JsonTraits<Quaternion>::Write(writer, value.rotation);
  writer.EndObject();
}

void JsonTraits<game::PointsPath>::Write(JsonWriter& writer, const game::PointsPath& value) {
  writer.BeginObject();
  writer.Key("points");
  writer.BeginArray();
  for (const Vector3& point : value.points) WriteVector(writer, point);
  writer.EndArray();
  writer.Key("isOnGround");
  writer.BeginArray();
  for (size_t i = 0; i < value.points.size(); ++i) {
    // The flags may be absent or fewer than the points. The gaps are written as false, so three
    // points with the single flag true give true, false, false, and the count matches what Read
    // demands.
    writer.Bool(value.isOnGround && i < value.isOnGround->size() && (*value.isOnGround)[i]);
  }
  writer.EndArray();
  writer.Key("length");
  writer.Float(value.length);
  writer.Key("pointsStep");
  writer.Float(value.pointsStep);
  writer.Key("calculationRadius");
  writer.Float(value.calculationRadius);
  writer.EndObject();
}

bool JsonTraits<game::OrientedPoint>::Read(const Json& value, game::OrientedPoint& out,
                                           JsonReadContext& context) {
  // Any other text falls through to the type error below.
  if (value.is_string() && value.get<std::string>() == "none") {
    out = game::OrientedPoint::none();
    return true;
  }
  if (value.is_null()) {
    out = game::OrientedPoint();
    return true;
  }
  if (!value.is_object())
    return context.TypeError("\"none\" or {\"position\", \"rotation\"}", value);
  if (!OnlyKeys(value, {"position", "rotation"}, context)) return false;
  game::OrientedPoint pose = game::OrientedPoint::zero();
  if (auto position = value.find("position"); position != value.end()) {
    auto scope = context.Enter("position");
    if (!ReadVector(*position, pose.position, context)) return false;
  }
  if (auto rotation = value.find("rotation"); rotation != value.end()) {
    auto scope = context.Enter("rotation");
    if (!ReadRotation(*rotation, pose.rotation, context)) return false;
  }
  out = pose;
  return true;
}

bool JsonTraits<game::PointsPath>::Read(const Json& value, game::PointsPath& out,
                                        JsonReadContext& context) {
  if (!value.is_object()) return context.TypeError("a path object", value);
  if (!OnlyKeys(value, {"points", "isOnGround", "length", "pointsStep", "calculationRadius"},
                context)) {
    return false;
  }
  game::PointsPath path;
  if (auto points = value.find("points"); points != value.end()) {
    auto scope = context.Enter("points");
    if (!points->is_array()) return context.TypeError("an array of [x, y, z]", *points);
    path.points.resize(points->size());
    for (size_t i = 0; i < points->size(); ++i) {
      auto item = context.Enter(i);
      if (!ReadVector((*points)[i], path.points[i], context)) return false;
    }
  }
  // Made after the points are read, since their number sets the size of the default.
  std::vector<bool> onGround(path.points.size(), false);
  if (auto flags = value.find("isOnGround"); flags != value.end()) {
    auto scope = context.Enter("isOnGround");
    std::vector<bool> read;
    if (!JsonTraits<std::vector<bool>>::Read(*flags, read, context)) return false;
    if (read.size() != path.points.size()) {
      return context.Fail("needs one flag per point: " + std::to_string(read.size()) + " for " +
                          std::to_string(path.points.size()) + " points");
    }
    onGround = std::move(read);
  }
  path.isOnGround = std::make_shared<const std::vector<bool>>(std::move(onGround));
  if (!detail::ReadMember(value, "length", path.length, context) ||
      !detail::ReadMember(value, "pointsStep", path.pointsStep, context) ||
      !detail::ReadMember(value, "calculationRadius", path.calculationRadius, context)) {
    return false;
  }
  // Written as a negation so that NaN fails too. A path of no points or one point has no spacing,
  // and its step goes unchecked.
  if (path.points.size() >= 2 && !(path.pointsStep > 0)) {
    auto scope = context.Enter("pointsStep");
    return context.Fail("a path of two or more points needs a positive step");
  }
  out = std::move(path);
  return true;
}

}  // namespace engine
