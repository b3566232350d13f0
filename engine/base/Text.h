#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// Number text and composite formatting, always in the C locale whatever the machine's settings.
class Text {
 public:
  // One argument of Format: integers, floating point (float keeps its own precision), text, bool.
  using Arg = std::variant<int64_t, uint64_t, float, double, std::string_view, bool>;

  // Shortest text that reads back to the same value of the argument's own precision; NaN and
  // infinities read "NaN", "Infinity" and "-Infinity".
  static std::string ToString(float value);
  static std::string ToString(double value);
  static std::string ToString(int64_t value);
  static std::string ToString(uint64_t value);
  static std::string ToString(int value) { return ToString(static_cast<int64_t>(value)); }

  // Fixed-point text with the given decimals, rounded from the exact binary value.
  static std::string ToFixed(double value, int decimals);

  // Whole-text parses: surrounding spaces and a leading '+' are accepted, anything else that is
  // not part of the number fails. Out-of-range integers fail.
  static std::optional<int32_t> ParseInt(std::string_view text);
  static std::optional<int64_t> ParseInt64(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);

  // Positional formatting: "{0}_v{1}", "{0:D3}" (integer zero-padded to 3 digits, a minus sign
  // before the digits), "{0:F2}" (fixed decimals), "{{" and "}}" for braces. A placeholder whose
  // index has no argument is left in the text as written.
  template <class... Args>
  static std::string Format(std::string_view pattern, const Args&... args) {
    const std::vector<Arg> list{ToArg(args)...};
    return FormatList(pattern, list);
  }
  static std::string FormatList(std::string_view pattern, const std::vector<Arg>& args);

  static std::string ToLower(std::string_view text);
  static std::string ToUpper(std::string_view text);
  static std::string Trim(std::string_view text);
  static std::vector<std::string> Split(std::string_view text, char separator);
  static bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
  }
  static bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
  }

 private:
  template <class T>
  static Arg ToArg(const T& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
      return Arg(value);
    } else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
      return Arg(value);
    } else if constexpr (std::is_enum_v<D>) {
      return Arg(static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
      return Arg(static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<D>) {
      return Arg(static_cast<uint64_t>(value));
    } else {
      return Arg(std::string_view(value));
    }
  }
};

}  // namespace engine
