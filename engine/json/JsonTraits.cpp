#include "engine/json/JsonTraits.h"

#include <cmath>

#include "engine/base/Text.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

std::string RangeText(std::string_view low, std::string_view high) {
  return "an integer from " + std::string(low) + " to " + std::string(high);
}

// Integral and inside [low, high); the bounds are powers of two, exact as doubles.
bool IntegralWithin(double value, double low, double high) {
  return std::isfinite(value) && std::trunc(value) == value && value >= low && value < high;
}

// The string forms the writer gives non-finite numbers.
template <class F>
std::optional<F> NonFinite(const Json& value) {
  const auto& text = value.get_ref<const std::string&>();
  if (text == "NaN") return std::numeric_limits<F>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<F>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<F>::infinity();
  return std::nullopt;
}

// Numbers at or beyond the midpoint between the largest float and 2^128 round to infinity.
constexpr double FLOAT_OVERFLOW = 0x1.ffffffp127;

// The document holds every number as a double, and rounding a decimal to double and then to float
// is not always the float nearest the decimal: the double can land exactly on the midpoint between
// two floats, and the tie then goes to the even one (7.038531e-26 is such a text). When that
// happens, the float whose shortest text reads as this very double is the one that was written.
float FloatFromDouble(double value) {
  float nearest = static_cast<float>(value);
  if (static_cast<double>(nearest) == value) return nearest;
  float other = std::nextafter(nearest, value > nearest ? std::numeric_limits<float>::infinity()
                                                        : -std::numeric_limits<float>::infinity());
  if ((static_cast<double>(nearest) + static_cast<double>(other)) * 0.5 != value) return nearest;
  auto ReadsAsValue = [&](float candidate) {
    return Text::ParseDouble(Text::ToString(candidate)) == value;
  };
  return ReadsAsValue(other) && !ReadsAsValue(nearest) ? other : nearest;
}

}  // namespace

namespace detail {

std::optional<int64_t> ReadSigned(const Json& value, int64_t min, int64_t max,
                                  JsonReadContext& context) {
  if (value.is_number_unsigned()) {
    uint64_t number = value.get<uint64_t>();
    if (number <= static_cast<uint64_t>(max)) return static_cast<int64_t>(number);
  } else if (value.is_number_integer()) {
    int64_t number = value.get<int64_t>();
    if (number >= min && number <= max) return number;
  } else if (value.is_number_float()) {
    double number = value.get<double>();
    if (IntegralWithin(number, static_cast<double>(min), -static_cast<double>(min))) {
      return static_cast<int64_t>(number);
    }
  }
  context.TypeError(RangeText(Text::ToString(min), Text::ToString(max)), value);
  return std::nullopt;
}

std::optional<uint64_t> ReadUnsigned(const Json& value, uint64_t max, JsonReadContext& context) {
  if (value.is_number_unsigned()) {
    uint64_t number = value.get<uint64_t>();
    if (number <= max) return number;
  } else if (value.is_number_float()) {
    double number = value.get<double>();
    if (IntegralWithin(number, 0.0, static_cast<double>(max / 2 + 1) * 2.0)) {
      return static_cast<uint64_t>(number);
    }
  }
  context.TypeError(RangeText("0", Text::ToString(max)), value);
  return std::nullopt;
}

}  // namespace detail

bool JsonTraits<bool>::Read(const Json& value, bool& out, JsonReadContext& context) {
  if (!value.is_boolean()) return context.TypeError("true or false", value);
  out = value.get<bool>();
  return true;
}

bool JsonTraits<float>::Read(const Json& value, float& out, JsonReadContext& context) {
  if (value.is_string()) {
    auto nonFinite = NonFinite<float>(value);
    if (!nonFinite) return context.TypeError("a number", value);
    out = *nonFinite;
    return true;
  }
  if (value.is_number_unsigned()) {
    out = static_cast<float>(value.get<uint64_t>());
  } else if (value.is_number_integer()) {
    out = static_cast<float>(value.get<int64_t>());
  } else if (value.is_number_float()) {
    double number = value.get<double>();
    if (!std::isfinite(number)) {
      out = static_cast<float>(number);  // only a tree built in code holds these
    } else if (std::fabs(number) < FLOAT_OVERFLOW) {
      out = FloatFromDouble(number);
    } else {
      return context.Fail("number " + Text::ToString(number) + " is out of float range");
    }
  } else {
    return context.TypeError("a number", value);
  }
  return true;
}

bool JsonTraits<double>::Read(const Json& value, double& out, JsonReadContext& context) {
  if (value.is_string()) {
    auto nonFinite = NonFinite<double>(value);
    if (!nonFinite) return context.TypeError("a number", value);
    out = *nonFinite;
    return true;
  }
  if (value.is_number_unsigned()) {
    out = static_cast<double>(value.get<uint64_t>());
  } else if (value.is_number_integer()) {
    out = static_cast<double>(value.get<int64_t>());
  } else if (value.is_number_float()) {
    out = value.get<double>();
  } else {
    return context.TypeError("a number", value);
  }
  return true;
}

bool JsonTraits<std::string>::Read(const Json& value, std::string& out, JsonReadContext& context) {
  if (!value.is_string()) return context.TypeError("a string", value);
  out = value.get<std::string>();
  return true;
}

}  // namespace engine
