#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/Field.h"
#include "engine/json/JsonReadContext.h"
#include "engine/json/JsonWriter.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {

// How one field type goes to and from JSON. Other modules add their own types the same way:
//   template <> struct JsonTraits<MyType> {
//     static void Write(JsonWriter& writer, const MyType& value);
//     static bool Read(const nlohmann::ordered_json& value, MyType& out, JsonReadContext& context);
//   };
// Read reports a failure through context (which knows the path) and returns false; it may leave
// out half-updated then, since JsonRecord reads into a copy. Objects are read overwrite-and-skip:
// keys the type lacks are ignored, keys the text lacks keep the current value.
template <class T>
struct JsonTraits;

// Types with a written form (some resource types are read-only: templates spell them by hand).
template <class T>
concept JsonWritable = requires(JsonWriter& writer, const T& value) {
  JsonTraits<T>::Write(writer, value);
};

namespace detail {
template <class Tuple>
struct FieldsWritable : std::false_type {};
template <class... Owner, class... Member>
struct FieldsWritable<std::tuple<Field<Owner, Member>...>>
    : std::bool_constant<(JsonWritable<Member> && ...)> {};
}  // namespace detail

namespace detail {

// An integral number in [min, max]; integral floats such as 2.0 or 3e1 count too.
std::optional<int64_t> ReadSigned(const nlohmann::ordered_json& value, int64_t min, int64_t max,
                                  JsonReadContext& context);
std::optional<uint64_t> ReadUnsigned(const nlohmann::ordered_json& value, uint64_t max,
                                     JsonReadContext& context);

// Reads object[key] into out when the key is there; a missing key keeps out as it is.
template <class T>
bool ReadMember(const nlohmann::ordered_json& object, std::string_view key, T& out,
                JsonReadContext& context) {
  auto found = object.find(key);
  if (found == object.end()) return true;
  auto scope = context.Enter(key);
  return JsonTraits<T>::Read(*found, out, context);
}

inline constexpr std::string_view VECTOR_KEYS[] = {"x", "y", "z", "w"};
inline constexpr std::string_view COLOR_KEYS[] = {"r", "g", "b", "a"};

}  // namespace detail

template <>
struct JsonTraits<bool> {
  static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
  static bool Read(const nlohmann::ordered_json& value, bool& out, JsonReadContext& context);
};

// Every integer type, 64-bit ones exactly.
template <class T>
requires std::integral<T> &&(!std::same_as<T, bool>)struct JsonTraits<T> {
  static void Write(JsonWriter& writer, T value) {
    if constexpr (std::is_signed_v<T>) {
      writer.Int(value);
    } else {
      writer.UInt(value);
    }
  }
  static bool Read(const nlohmann::ordered_json& value, T& out, JsonReadContext& context) {
    if constexpr (std::is_signed_v<T>) {
      auto number = detail::ReadSigned(value, std::numeric_limits<T>::min(),
                                       std::numeric_limits<T>::max(), context);
      if (!number) return false;
      out = static_cast<T>(*number);
    } else {
      auto number = detail::ReadUnsigned(value, std::numeric_limits<T>::max(), context);
      if (!number) return false;
      out = static_cast<T>(*number);
    }
    return true;
  }
};

// Floats take any number, or the strings "NaN", "Infinity" and "-Infinity". The shortest text of
// every float reads back to the same bits.
template <>
struct JsonTraits<float> {
  static void Write(JsonWriter& writer, float value) { writer.Float(value); }
  static bool Read(const nlohmann::ordered_json& value, float& out, JsonReadContext& context);
};

template <>
struct JsonTraits<double> {
  static void Write(JsonWriter& writer, double value) { writer.Double(value); }
  static bool Read(const nlohmann::ordered_json& value, double& out, JsonReadContext& context);
};

template <>
struct JsonTraits<std::string> {
  static void Write(JsonWriter& writer, const std::string& value) { writer.String(value); }
  static bool Read(const nlohmann::ordered_json& value, std::string& out, JsonReadContext& context);
};

// Enums are stored as their integer.
template <class T>
requires std::is_enum_v<T>
struct JsonTraits<T> {
  using Underlying = std::underlying_type_t<T>;
  static void Write(JsonWriter& writer, T value) {
    JsonTraits<Underlying>::Write(writer, static_cast<Underlying>(value));
  }
  static bool Read(const nlohmann::ordered_json& value, T& out, JsonReadContext& context) {
    Underlying raw{};
    if (!JsonTraits<Underlying>::Read(value, raw, context)) return false;
    out = static_cast<T>(raw);
    return true;
  }
};

// A vector is replaced by the text's array; its elements start from T{}.
template <class T>
struct JsonTraits<std::vector<T>> {
  static void Write(JsonWriter& writer, const std::vector<T>& items) requires JsonWritable<T> {
    writer.BeginArray();
    for (const T& item : items) JsonTraits<T>::Write(writer, item);
    writer.EndArray();
  }
  static bool Read(const nlohmann::ordered_json& value, std::vector<T>& out,
                   JsonReadContext& context) {
    if (!value.is_array()) return context.TypeError("an array", value);
    std::vector<T> items;
    items.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      auto scope = context.Enter(i);
      T item{};
      if (!JsonTraits<T>::Read(value[i], item, context)) return false;
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  }
};

// A fixed array needs exactly its length; elements are read over the current ones.
template <class T, size_t N>
struct JsonTraits<std::array<T, N>> {
  static void Write(JsonWriter& writer, const std::array<T, N>& items) requires JsonWritable<T> {
    writer.BeginArray();
    for (const T& item : items) JsonTraits<T>::Write(writer, item);
    writer.EndArray();
  }
  static bool Read(const nlohmann::ordered_json& value, std::array<T, N>& out,
                   JsonReadContext& context) {
    if (!value.is_array()) return context.TypeError("an array", value);
    if (value.size() != N) {
      return context.Fail("expected an array of " + std::to_string(N) + " elements, got " +
                          std::to_string(value.size()));
    }
    for (size_t i = 0; i < N; ++i) {
      auto scope = context.Enter(i);
      if (!JsonTraits<T>::Read(value[i], out[i], context)) return false;
    }
    return true;
  }
};

// Empty is null.
template <class T>
struct JsonTraits<std::optional<T>> {
  static void Write(JsonWriter& writer, const std::optional<T>& value) requires JsonWritable<T> {
    if (value) {
      JsonTraits<T>::Write(writer, *value);
    } else {
      writer.Null();
    }
  }
  static bool Read(const nlohmann::ordered_json& value, std::optional<T>& out,
                   JsonReadContext& context) {
    if (value.is_null()) {
      out.reset();
      return true;
    }
    if (!out) out.emplace();
    return JsonTraits<T>::Read(value, *out, context);
  }
};

// Nested records are objects of their declared fields.
template <class T>
requires IsRecord<T>
struct JsonTraits<T> {
  static void Write(JsonWriter& writer, const T& record) requires
      detail::FieldsWritable<std::remove_cvref_t<decltype(T::Fields())>>::value {
    writer.BeginObject();
    ForEachField(record, [&](std::string_view name, const auto& member) {
      writer.Key(name);
      JsonTraits<std::remove_cvref_t<decltype(member)>>::Write(writer, member);
    });
    writer.EndObject();
  }
  static bool Read(const nlohmann::ordered_json& value, T& record, JsonReadContext& context) {
    if (!value.is_object()) return context.TypeError("an object", value);
    bool ok = true;
    ForEachField(record, [&](std::string_view name, auto& member) {
      ok = ok && detail::ReadMember(value, name, member, context);
    });
    return ok;
  }
};

// glm vectors of any length and component type: {"x":..,"y":..(,"z":..)(,"w":..)}.
template <glm::length_t L, class T, glm::qualifier Q>
struct JsonTraits<glm::vec<L, T, Q>> {
  static void Write(JsonWriter& writer, const glm::vec<L, T, Q>& value) {
    writer.BeginObject();
    for (glm::length_t i = 0; i < L; ++i) {
      writer.Key(detail::VECTOR_KEYS[i]);
      JsonTraits<T>::Write(writer, value[i]);
    }
    writer.EndObject();
  }
  static bool Read(const nlohmann::ordered_json& value, glm::vec<L, T, Q>& out,
                   JsonReadContext& context) {
    if (!value.is_object()) return context.TypeError("an object", value);
    for (glm::length_t i = 0; i < L; ++i) {
      if (!detail::ReadMember(value, detail::VECTOR_KEYS[i], out[i], context)) return false;
    }
    return true;
  }
};

// Quaternions as {"x":..,"y":..,"z":..,"w":..}, whatever glm's storage order.
template <class T, glm::qualifier Q>
struct JsonTraits<glm::qua<T, Q>> {
  static void Write(JsonWriter& writer, const glm::qua<T, Q>& value) {
    writer.BeginObject();
    const T* parts[] = {&value.x, &value.y, &value.z, &value.w};
    for (size_t i = 0; i < 4; ++i) {
      writer.Key(detail::VECTOR_KEYS[i]);
      JsonTraits<T>::Write(writer, *parts[i]);
    }
    writer.EndObject();
  }
  static bool Read(const nlohmann::ordered_json& value, glm::qua<T, Q>& out,
                   JsonReadContext& context) {
    if (!value.is_object()) return context.TypeError("an object", value);
    T* parts[] = {&out.x, &out.y, &out.z, &out.w};
    for (size_t i = 0; i < 4; ++i) {
      if (!detail::ReadMember(value, detail::VECTOR_KEYS[i], *parts[i], context)) return false;
    }
    return true;
  }
};

template <>
struct JsonTraits<Color> {
  static void Write(JsonWriter& writer, const Color& color) {
    writer.BeginObject();
    const float* channels[] = {&color.r, &color.g, &color.b, &color.a};
    for (size_t i = 0; i < 4; ++i) {
      writer.Key(detail::COLOR_KEYS[i]);
      writer.Float(*channels[i]);
    }
    writer.EndObject();
  }
  static bool Read(const nlohmann::ordered_json& value, Color& out, JsonReadContext& context) {
    if (!value.is_object()) return context.TypeError("an object", value);
    float* channels[] = {&out.r, &out.g, &out.b, &out.a};
    for (size_t i = 0; i < 4; ++i) {
      if (!detail::ReadMember(value, detail::COLOR_KEYS[i], *channels[i], context)) return false;
    }
    return true;
  }
};

}  // namespace engine
