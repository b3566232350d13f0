/*
 * Maps C++ types to JSON through specialisations of Value<T>, each with a Write into a JsonWriter
 * and a Read that returns false after noting the error in a Context. The forms nest: lists,
 * optionals and records call the form of their element or member, and the InFile concept tells at
 * compile time whether a type has one. ForEachStoredField applies that test to an item class's
 * fields, which settles both what is written and which keys are accepted. Each Value reader
 * changes its output only on success.
 */
#pragma once

// How the level authoring file spells field values: numbers (floats in their shortest C-locale
// text), booleans, texts, vectors as [x, y(, z)], quaternions as [x, y, z, w], enumerations by
// value name, lists as arrays and records as objects of their declared fields. Reading is strict:
// an unknown key, a value of the wrong kind or an unknown value name is an error naming the field.
// Types without a form here (references, meshes, slices, mesh counts) are what a refresh rebuilds;
// the file leaves them out.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/Field.h"
#include "engine/json/JsonWriter.h"
#include "engine/math/MathTypes.h"
#include "src/authoring/HorizontalAlign.h"
#include "src/authoring/MeshStats.h"
#include "src/authoring/Slice3D.h"
#include "src/authoring/Triangulation.h"
#include "src/authoring/VerticalAlign.h"
#include "src/authoring/WaveType.h"
#include "src/foundation/CollectableTypes.h"
#include "src/foundation/CurveType.h"
#include "src/foundation/ObstacleSkins.h"
#include "src/level/BonusLevelPortal.h"
#include "src/level/LevelSetup.h"
#include "src/level/MovingObject.h"
#include "src/level/ObjectSpawner.h"
#include "src/level/ObstacleSkinNames.h"
#include "src/level/TerrainAppearance.h"

namespace game::levelfile {

using Json = nlohmann::ordered_json;
using engine::JsonWriter;

// Where a value is being read, for the error: "items[3] (id 12).settings.backbone.xWave".
class Context {
 public:
  explicit Context(std::string where) : path(std::move(where)) {}

  // Adds one step to the path for as long as it lives. It has to be kept in a named local, as in
  // `auto scope = context.Key(name);`, since an unnamed one would be gone before the value is
  // read, and scopes must end in the reverse order of their making.
  class Scope {
   public:
    Scope(Context& context, std::string step) : owner(context), size(context.path.size()) {
      owner.path += step;
    }
    ~Scope() { owner.path.resize(size); }
    // The object that added a step is the one that removes it. Key and Index can still return a
    // Scope, because it is built in place in the caller.
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Context& owner;
    // Length of the path before the step. With ".backbone" (9 characters), adding ".xWave" makes
    // 15, and the destructor cuts back to 9.
    size_t size;
  };
  Scope Key(std::string_view key) { return Scope(*this, "." + std::string(key)); }
  Scope Index(size_t index) { return Scope(*this, "[" + std::to_string(index) + "]"); }

  bool Fail(const std::string& message) {
    // The first failure is the one kept. The path is copied into the message at once, because the
    // scopes around the caller shorten it again while the readers return. The result is false so
    // that a reader can end with `return context.Fail(...)`.
    if (error.empty()) error = path + ": " + message;
    return false;
  }
  // Takes over an error made in a context of its own, which began where this one stands.
  bool Adopt(const std::string& inner) {
    // No ": " is put between them, as the inner text brings its own start: "items[3] (id
    // 12).settings" with ".length: expected a number" gives one path, and with ": expected an
    // object" the message lands on the settings themselves.
    if (error.empty()) error = path + inner;
    return false;
  }
  const std::string& Error() const { return error; }

 private:
  std::string path;
  std::string error;
};

// Value names of the enumerations the file holds, in value order with their values.
template <class E>
struct EnumNames;

// Defines EnumNames for one enumeration. The pairs come in as variable arguments because the
// preprocessor splits at the commas inside braces, and __VA_ARGS__ puts them together again. TYPE
// is the enumeration as spelled in the call, so errors say "MovingObject::LoopType" with its
// owner.
#define VANTU_LEVEL_FILE_ENUM(E, ...)                                         \
  template <>                                                                 \
  struct EnumNames<E> {                                                       \
    static constexpr std::string_view TYPE = #E;                              \
    static constexpr std::pair<E, std::string_view> VALUES[] = {__VA_ARGS__}; \
  };

// The texts are what files hold: renaming an enumerator in code leaves files readable as long as
// its text here stays. A new enumerator needs a pair here before a file can name it.
VANTU_LEVEL_FILE_ENUM(WaveType, {WaveType::Null, "Null"}, {WaveType::Zero, "Zero"},
                      {WaveType::Linear, "Linear"}, {WaveType::Sine, "Sine"},
                      {WaveType::Quad, "Quad"}, {WaveType::Cubic, "Cubic"},
                      {WaveType::Quart, "Quart"}, {WaveType::Quint, "Quint"},
                      {WaveType::ArcCos, "ArcCos"}, {WaveType::ArcSin, "ArcSin"},
                      {WaveType::CircleCos, "CircleCos"}, {WaveType::CircleSin, "CircleSin"})
VANTU_LEVEL_FILE_ENUM(HorizontalAlign, {HorizontalAlign::Left, "Left"},
                      {HorizontalAlign::Center, "Center"}, {HorizontalAlign::Right, "Right"})
VANTU_LEVEL_FILE_ENUM(VerticalAlign, {VerticalAlign::Top, "Top"}, {VerticalAlign::Center, "Center"},
                      {VerticalAlign::Bottom, "Bottom"})
VANTU_LEVEL_FILE_ENUM(Triangulation, {Triangulation::None, "None"},
                      {Triangulation::ZigZag, "ZigZag"}, {Triangulation::XCross, "XCross"})
VANTU_LEVEL_FILE_ENUM(TerrainAppearance, {TerrainAppearance::Normal, "Normal"},
                      {TerrainAppearance::Ramp, "Ramp"}, {TerrainAppearance::Arrows, "Arrows"},
                      {TerrainAppearance::Test1, "Test1"}, {TerrainAppearance::Test2, "Test2"},
                      {TerrainAppearance::Bonus, "Bonus"},
                      {TerrainAppearance::BonusNew, "BonusNew"},
                      {TerrainAppearance::RaceSimple, "RaceSimple"},
                      {TerrainAppearance::RaceStripes, "RaceStripes"},
                      {TerrainAppearance::Checkers, "Checkers"},
                      {TerrainAppearance::RaceCorner, "RaceCorner"})
VANTU_LEVEL_FILE_ENUM(LevelSetup, {LevelSetup::Default, "Default"},
                      {LevelSetup::Setup_1, "Setup_1"}, {LevelSetup::Setup_2, "Setup_2"},
                      {LevelSetup::Setup_3, "Setup_3"}, {LevelSetup::Setup_4, "Setup_4"},
                      {LevelSetup::Setup_5, "Setup_5"})
VANTU_LEVEL_FILE_ENUM(CollectableTypes, {CollectableTypes::unknown, "unknown"},
                      {CollectableTypes::coin, "coin"}, {CollectableTypes::banana, "banana"},
                      {CollectableTypes::bomb, "bomb"})
VANTU_LEVEL_FILE_ENUM(
    CurveType, {CurveType::Null, "Null"}, {CurveType::Zero, "Zero"}, {CurveType::Linear, "Linear"},
    {CurveType::Cosine, "Cosine"}, {CurveType::Sine, "Sine"}, {CurveType::EaseInSine, "EaseInSine"},
    {CurveType::EaseOutSine, "EaseOutSine"}, {CurveType::EaseInOutSine, "EaseInOutSine"},
    {CurveType::EaseInQuad, "EaseInQuad"}, {CurveType::EaseOutQuad, "EaseOutQuad"},
    {CurveType::EaseInOutQuad, "EaseInOutQuad"}, {CurveType::EaseInCubic, "EaseInCubic"},
    {CurveType::EaseOutCubic, "EaseOutCubic"}, {CurveType::EaseInOutCubic, "EaseInOutCubic"},
    {CurveType::EaseInQuart, "EaseInQuart"}, {CurveType::EaseOutQuart, "EaseOutQuart"},
    {CurveType::EaseInOutQuart, "EaseInOutQuart"}, {CurveType::EaseInQuint, "EaseInQuint"},
    {CurveType::EaseOutQuint, "EaseOutQuint"}, {CurveType::EaseInOutQuint, "EaseInOutQuint"})
VANTU_LEVEL_FILE_ENUM(MovingObject::LoopType, {MovingObject::LoopType::yoyo, "yoyo"},
                      {MovingObject::LoopType::rewind, "rewind"})
// Pickups and portals.
VANTU_LEVEL_FILE_ENUM(CollectableGroups, {CollectableGroups::Group0, "Group0"},
                      {CollectableGroups::Group1, "Group1"}, {CollectableGroups::Group2, "Group2"},
                      {CollectableGroups::Group3, "Group3"}, {CollectableGroups::Group4, "Group4"})
VANTU_LEVEL_FILE_ENUM(BonusLevelPortal::PortalType,
                      {BonusLevelPortal::PortalType::Portal, "Portal"},
                      {BonusLevelPortal::PortalType::PortalGate, "PortalGate"},
                      {BonusLevelPortal::PortalType::HardcorePortal, "HardcorePortal"})
// Spawners.
VANTU_LEVEL_FILE_ENUM(ObjectSpawner::ObjectType, {ObjectSpawner::ObjectType::ball, "ball"},
                      {ObjectSpawner::ObjectType::box, "box"})

#undef VANTU_LEVEL_FILE_ENUM

// The obstacle looks take their names from the table the skin content is made from.
template <class E>
requires(OBSTACLE_SKIN_COUNT<E> > 0) struct EnumNames<E> {
  static constexpr std::string_view TYPE = "obstacle look";
  // Pairs each name with its position, worked out at compile time: entry 2 of OBSTACLE_SKIN_NAMES
  // becomes the look with value 2. The table must therefore follow the enumeration from 0 without
  // gaps; a name inserted in the middle would shift the looks after it.
  static constexpr auto VALUES = [] {
    std::array<std::pair<E, std::string_view>, OBSTACLE_SKIN_NAMES<E>.size()> values{};
    for (size_t i = 0; i < values.size(); ++i) {
      values[i] = {static_cast<E>(i), OBSTACLE_SKIN_NAMES<E>[i]};
    }
    return values;
  }();
};

// Declared without a body on purpose of the InFile test below: for a type with no specialisation,
// using Value<T> makes the concept false instead of stopping the build. Giving a type a
// specialisation therefore also makes item fields of that type stored and accepted.
template <class T>
struct Value;

// Types the file holds.
template <class T>
concept InFile = requires(JsonWriter& writer, const T& value, const Json& json, T& out,
                          Context& context) {
  // Checked on the declarations of Write and Read. A form must be visible before the first test of
  // its type, as the answer to a concept may not change later in a build.
  Value<T>::Write(writer, value);
  { Value<T>::Read(json, out, context) } -> std::same_as<bool>;
};

template <>
struct Value<bool> {
  static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
  static bool Read(const Json& json, bool& out, Context& context) {
    // Numbers do not stand in for booleans: 0 and 1 are refused.
    if (!json.is_boolean()) return context.Fail("expected true or false");
    out = json.get<bool>();
    return true;
  }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Value<T> {
  static void Write(JsonWriter& writer, T value) {
    // Split by sign so that a large unsigned value does not pass through a signed type on its way
    // out.
    if constexpr (std::is_signed_v<T>) {
      writer.Int(value);
    } else {
      writer.UInt(value);
    }
  }
  static bool Read(const Json& json, T& out, Context& context) {
    // The parser keeps 7 as unsigned, -7 as signed and 7.0 as a float, which neither branch takes.
    // An unsigned value above the limit, such as 3000000000 for an int32_t, drops through to the
    // error.
    if (json.is_number_unsigned()) {
      const uint64_t v = json.get<uint64_t>();
      if (v <= static_cast<uint64_t>(std::numeric_limits<T>::max())) {
        out = static_cast<T>(v);
        return true;
      }
    } else if (json.is_number_integer()) {
      const int64_t v = json.get<int64_t>();
      // Also meets positive numbers, since a document made in code can hold a signed 7. The v < 0
      // test must come before the cast: as uint64_t, -5 would become a huge number and fail the
      // upper limit, although it is above the minimum of an int32_t.
      if (v >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
          (v < 0 ||
           static_cast<uint64_t>(v) <= static_cast<uint64_t>(std::numeric_limits<T>::max()))) {
        out = static_cast<T>(v);
        return true;
      }
    }
    return context.Fail("expected a whole number in range");
  }
};

// Metres, degrees or seconds: no level comes near, and past it the physics spends minutes
// preparing one collider.
inline constexpr float MAX_MAGNITUDE = 100000.0f;

template <>
struct Value<float> {
  static void Write(JsonWriter& writer, float value) { writer.Float(value); }
  static bool Read(const Json& json, float& out, Context& context) {
    if (!json.is_number()) return context.Fail("expected a number");
    const double value = json.get<double>();
    // Compared as a double, before narrowing, so 1e300 is refused rather than converted to a float
    // that cannot hold it. Written as a negated <= so that a NaN fails too. The message spells the
    // limit out and has to change together with MAX_MAGNITUDE.
    if (!(std::abs(value) <= MAX_MAGNITUDE)) {
      return context.Fail("out of range -100000 .. 100000");
    }
    out = static_cast<float>(value);
    return true;
  }
};

// The sizes, scales, lengths, counts and angles of items, by field name (a name means the same
// in every item class). Wide enough for any level a designer builds; narrow enough that what the
// bake makes stays a mesh the physics prepares in a moment. A size of zero or below folds the
// ground it shapes.
struct FieldRange {
  std::string_view name;
  double low;
  double high;
};
// Names are matched whole, so an entry must be spelled exactly as the field is declared: "length"
// and "lenght" are two entries with their own limits. Both ends are included: a bladesCount of 16
// passes and 17 does not.
inline constexpr FieldRange FIELD_RANGES[] = {
    // Ground and its backbone.
    {"zScale", 0.01, 2000},
    {"xScale", -2000, 2000},
    {"yScale", -2000, 2000},
    {"widthInitial", 0.01, 200},
    {"widthScale", -200, 200},
    {"twistScale", -3600, 3600},
    {"arcDegrees", -360, 360},
    {"length", 0, 2000},
    {"width", 0.01, 200},
    {"widthIn", 0.01, 200},
    {"widthOut", 0.01, 200},
    {"radius", 0.01, 200},
    {"cornerRadius", 0, 200},
    {"colliderLengthRezolution", 1, 100},
    {"colliderWidthRezolution", 1, 100},
    {"meshLengthRezolution", 1, 100},
    {"meshWidthRezolution", 1, 100},
    {"colliderCornerRezolution", 1, 64},
    {"meshCornerRezolution", 1, 64},
    {"outsideResolutionCollider", 3, 128},
    {"outsideResolutionRenderer", 3, 128},
    {"pointsStep", 1, 100},
    // Obstacles.
    {"size", 0.01, 100},
    {"objectSize", 0.01, 100},
    {"smallBoxSize", 0.01, 100},
    {"scale", 0.01, 100},
    {"platformLength", 0.01, 200},
    {"platformLenght", 0.01, 200},
    {"platformWidth", 0.01, 200},
    {"platformHeight", 0.01, 100},
    {"middleHeight", 0, 100},
    {"hammerLength", 0.01, 200},
    {"lenght", 0.01, 200},
    {"headLength", 0.01, 100},
    {"headDiameter", 0.01, 100},
    {"handleDiameter", 0.01, 100},
    {"headSize", 0.01, 100},
    {"hubSize", 0.01, 100},
    {"cornerSize", 0, 100},
    {"edgeSize", 0, 100},
    {"height", 0, 100},
    {"bladesCount", 1, 16},
    {"rotationAngle", -360, 360},
    {"platformAngle", -360, 360},
    {"forwardDuration", 0.01, 600},
    {"backwardsDuration", 0.01, 600},
    {"forwardPause", 0, 600},
    {"backwardsPause", 0, 600},
    {"startDelay", 0, 600},
    {"delay", 0, 600},
    {"interval", 0.01, 600},
    {"intervalVariation", 0, 600},
    {"fadeTime", 0, 600},
    {"mass", 0.001, 10000},
};

// Refuses a number outside its field's range, before its type reads it; anything else, and
// fields the table does not name, pass.
inline bool CheckRange(std::string_view name, const Json& json, Context& context) {
  // An array or a text passes here and is left to its type's reader, so the elements of a list
  // under a name in the table are not held to that entry's limits.
  if (!json.is_number()) return true;
  for (const FieldRange& range : FIELD_RANGES) {
    if (range.name != name) continue;
    // The double from the JSON is compared, not the float it will become: 0.01 as a float is
    // slightly below 0.01, so a zScale at its lower limit would be refused after narrowing.
    const double v = json.get<double>();
    if (v >= range.low && v <= range.high) return true;
    // The limits are spelled by JsonWriter, so the message shows them the way numbers appear in
    // the file.
    JsonWriter low;
    low.Double(range.low);
    JsonWriter high;
    high.Double(range.high);
    return context.Fail("out of range " + low.Text() + " .. " + high.Text());
  }
  return true;
}

template <>
struct Value<std::string> {
  static void Write(JsonWriter& writer, const std::string& value) { writer.String(value); }
  static bool Read(const Json& json, std::string& out, Context& context) {
    if (!json.is_string()) return context.Fail("expected a text");
    out = json.get<std::string>();
    return true;
  }
};

// An enumeration without a name table has no form at all: it does not fall back to the integer
// form, as enumerations are not integral types. An item field of such a type is left out of the
// file.
template <class E>
requires std::is_enum_v<E> && requires { EnumNames<E>::VALUES; }
struct Value<E> {
  static void Write(JsonWriter& writer, E value) {
    for (const auto& [v, name] : EnumNames<E>::VALUES) {
      if (v == value) {
        writer.String(name);
        return;
      }
    }
    // A value the enumeration does not name still round-trips as its number.
    writer.Int(static_cast<int64_t>(value));
  }
  static bool Read(const Json& json, E& out, Context& context) {
    if (!json.is_string()) {
      return context.Fail("expected a value name of " + std::string(EnumNames<E>::TYPE));
    }
    // The match is exact, including case: "coin" is read, while "Coin" gives "unknown value 'Coin'
    // of CollectableTypes".
    const std::string text = json.get<std::string>();
    for (const auto& [v, name] : EnumNames<E>::VALUES) {
      if (name == text) {
        out = v;
        return true;
      }
    }
    return context.Fail("unknown value '" + text + "' of " + std::string(EnumNames<E>::TYPE));
  }
};

// Fixed-length float tuples: vectors [x, y(, z)], quaternions [x, y, z, w].
template <size_t N, class Get>
bool ReadFloats(const Json& json, Context& context, Get&& slot) {
  // The length must match exactly, so a Vector2 given three numbers is an error rather than cut
  // short. slot(i) returns a reference that is written one number at a time; callers pass the
  // parts of a local value, as a failure at [1] comes after [0] was stored.
  if (!json.is_array() || json.size() != N) {
    return context.Fail("expected an array of " + std::to_string(N) + " numbers");
  }
  for (size_t i = 0; i < N; ++i) {
    auto scope = context.Index(i);
    if (!Value<float>::Read(json[i], slot(i), context)) return false;
  }
  return true;
}

template <>
struct Value<engine::Vector2> {
  static void Write(JsonWriter& writer, const engine::Vector2& v) {
    writer.BeginArray();
    writer.Float(v.x);
    writer.Float(v.y);
    writer.EndArray();
  }
  static bool Read(const Json& json, engine::Vector2& out, Context& context) {
    // Filled on the side and copied at the end: for [1, "a"] the x is already read when y fails,
    // and out must keep its old pair.
    engine::Vector2 v;
    if (!ReadFloats<2>(json, context, [&](size_t i) -> float& { return v[static_cast<int>(i)]; }))
      return false;
    out = v;
    return true;
  }
};

template <>
struct Value<engine::Vector3> {
  static void Write(JsonWriter& writer, const engine::Vector3& v) {
    writer.BeginArray();
    writer.Float(v.x);
    writer.Float(v.y);
    writer.Float(v.z);
    writer.EndArray();
  }
  static bool Read(const Json& json, engine::Vector3& out, Context& context) {
    engine::Vector3 v;
    if (!ReadFloats<3>(json, context, [&](size_t i) -> float& { return v[static_cast<int>(i)]; }))
      return false;
    out = v;
    return true;
  }
};

template <>
struct Value<engine::Quaternion> {
  static void Write(JsonWriter& writer, const engine::Quaternion& q) {
    writer.BeginArray();
    writer.Float(q.x);
    writer.Float(q.y);
    writer.Float(q.z);
    writer.Float(q.w);
    writer.EndArray();
  }
  // Read as written, not normalised: the bits that were saved are the bits that come back.
  static bool Read(const Json& json, engine::Quaternion& out, Context& context) {
    engine::Quaternion q;
    // Fixes the file's order x, y, z, w by member name, independent of the order in which the type
    // stores or takes its parts.
    float* parts[] = {&q.x, &q.y, &q.z, &q.w};
    if (!ReadFloats<4>(json, context, [&](size_t i) -> float& { return *parts[i]; })) return false;
    // Tests the squared length: [0, 0, 0, 0.001] gives 0.000001 and passes, while four zeros give
    // 0 and describe no rotation. By now the index scopes have ended, so the error names the whole
    // field and not one element.
    if (!(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w > 1e-12f)) {
      return context.Fail("a quaternion of length 0");
    }
    out = q;
    return true;
  }
};

// Has a form of its own because std::vector<bool> packs its elements into bits: items[i] is not a
// bool& and cannot be handed to Value<bool>::Read. Each element is read into a local bool and
// appended instead.
template <>
struct Value<std::vector<bool>> {
  static void Write(JsonWriter& writer, const std::vector<bool>& items) {
    writer.BeginArray();
    for (bool item : items) writer.Bool(item);
    writer.EndArray();
  }
  static bool Read(const Json& json, std::vector<bool>& out, Context& context) {
    if (!json.is_array()) return context.Fail("expected an array");
    std::vector<bool> items;
    for (size_t i = 0; i < json.size(); ++i) {
      auto scope = context.Index(i);
      bool item = false;
      if (!Value<bool>::Read(json[i], item, context)) return false;
      items.push_back(item);
    }
    out = std::move(items);
    return true;
  }
};

template <class T>
requires InFile<T>
struct Value<std::vector<T>> {
  static void Write(JsonWriter& writer, const std::vector<T>& items) {
    writer.BeginArray();
    for (const T& item : items) Value<T>::Write(writer, item);
    writer.EndArray();
  }
  static bool Read(const Json& json, std::vector<T>& out, Context& context) {
    if (!json.is_array()) return context.Fail("expected an array");
    // The list replaces the old one and is not merged with it: elements start from their defaults,
    // so a record in a list that leaves out a key gets the default and not what stood at that
    // index before. An empty array gives an empty list.
    std::vector<T> items(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      auto scope = context.Index(i);
      if (!Value<T>::Read(json[i], items[i], context)) return false;
    }
    out = std::move(items);
    return true;
  }
};

// Null for none.
template <class T>
requires InFile<T>
struct Value<std::optional<T>> {
  static void Write(JsonWriter& writer, const std::optional<T>& value) {
    if (value) {
      Value<T>::Write(writer, *value);
    } else {
      writer.Null();
    }
  }
  static bool Read(const Json& json, std::optional<T>& out, Context& context) {
    // Null clears the value. A key that is absent altogether never gets here when a record is
    // read, so there the old value stays.
    if (json.is_null()) {
      out.reset();
      return true;
    }
    // Starts from the present value, so a record that leaves out keys keeps those parts; with none
    // present it starts from the defaults. Being a copy, it can fail halfway without touching out.
    T value = out ? *out : T{};
    if (!Value<T>::Read(json, value, context)) return false;
    out = std::move(value);
    return true;
  }
};

// Rebuilt by every refresh: never stored.
template <class T>
inline constexpr bool REBUILT = false;
// Keeps the record form below from matching even if the type declares fields that all have a form.
// InFile is then false for it, and item fields of this type are skipped.
template <>
inline constexpr bool REBUILT<Slice3D> = true;
template <>
inline constexpr bool REBUILT<MeshStats> = true;

namespace detail {
// Answers false for whatever Fields() returns that is not a tuple of engine::Field.
template <class Tuple>
struct AllInFile : std::false_type {};
// One member type without a form denies the whole record its form, so a record is never stored in
// part. Item classes are treated differently: ForEachStoredField drops such fields one by one and
// keeps the rest.
template <class... Owner, class... Member>
struct AllInFile<std::tuple<engine::Field<Owner, Member>...>>
    : std::bool_constant<(InFile<Member> && ...)> {};
}  // namespace detail

// Every declared field in order; missing keys keep the record's values, unknown keys are errors.
template <class T>
requires engine::IsRecord<T> &&
    (!REBUILT<T>)&&detail::AllInFile<std::remove_cvref_t<decltype(T::Fields())>>::value
    struct Value<T> {
  static void Write(JsonWriter& writer, const T& record) {
    writer.BeginObject();
    // Keys come out in the order Fields() declares them, which keeps the written bytes the same
    // from one run to the next.
    engine::ForEachField(record, [&](std::string_view name, const auto& member) {
      writer.Key(name);
      Value<std::remove_cvref_t<decltype(member)>>::Write(writer, member);
    });
    writer.EndObject();
  }
  static bool Read(const Json& json, T& out, Context& context) {
    if (!json.is_object()) return context.Fail("expected an object");
    // The keys are checked first, so an unknown one is reported ahead of a bad value. The name is
    // added to the path before failing, giving for example ".backbone.foo: unknown field".
    for (auto it = json.begin(); it != json.end(); ++it) {
      bool known = false;
      std::apply([&](const auto&... field) { ((known = known || field.name == it.key()), ...); },
                 T::Fields());
      if (!known) {
        auto scope = context.Key(it.key());
        return context.Fail("unknown field");
      }
    }
    // The copy supplies what the file leaves out: if the record holds 1 and 2 and the file gives
    // only the second as 5, the result is 1 and 5.
    T record = out;
    bool ok = true;
    engine::ForEachField(record, [&](std::string_view name, auto& member) {
      // The walk over the fields cannot be broken off, so after a failure the remaining visits
      // return at once. Fields are visited in declared order, which decides the error reported
      // when several values are bad.
      if (!ok) return;
      auto found = json.find(name);
      if (found == json.end()) return;
      auto scope = context.Key(name);
      ok = CheckRange(name, *found, context) &&
           Value<std::remove_cvref_t<decltype(member)>>::Read(*found, member, context);
    });
    if (ok) out = std::move(record);
    return ok;
  }
};

// The fields of a class that the file holds: those declared by classes below Base (the item
// base's own go under their own keys), of a type the file has a form for.
template <class Base, class T, class Visitor>
void ForEachStoredField(T& object, Visitor&& visitor) {
  // Called with a const item when writing and a plain one when reading. T then carries the const,
  // which is taken off to reach Fields(), while the visitor still receives const members. The
  // inner lambda is there because each term of the fold must be an expression, and it gives the if
  // constexpr a place to stand.
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              using F = std::remove_cvref_t<decltype(field)>;
              using Member = std::remove_cvref_t<decltype(object.*(field.member))>;
              // Decided at compile time because the visitor uses Value<Member>, which does not
              // exist for a type without a form; an ordinary if would not compile. A field dropped
              // here is also unknown to the reader, so a file that names it is refused.
              if constexpr (!std::is_same_v<typename F::OwnerType, Base> && InFile<Member>) {
                visitor(field.name, object.*(field.member));
              }
            }(),
            ...);
      },
      std::remove_const_t<T>::Fields());
}

}  // namespace game::levelfile
