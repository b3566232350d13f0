/*
 * Turns numbers into text and back with std::to_chars and std::from_chars, which ignore the
 * locale, and builds composite strings on top of them. The public number functions mostly front
 * the templates in the unnamed namespace. FormatList scans a pattern, reads each placeholder's
 * index with ParseInt and hands the chosen argument to FormatOne, which applies the format letter
 * and width. Case changes touch ASCII letters only, so the bytes of other UTF-8 characters pass
 * unchanged.
 */
#include "engine/base/Text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class F>
std::string FloatText(F value) {
  // Handled before to_chars, which would write "nan" and "inf"; these spellings are the ones
  // ParseFloating compares with.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The shortest form of a double needs at most 24 characters, so the conversion cannot run out of
  // room and its error code is not tested.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

std::string_view Strip(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  text = text.substr(begin, end - begin);
  // from_chars does not accept a leading plus, so " +5" is reduced to "5" here.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  text = Strip(text);
  if (text.empty()) return std::nullopt;
  T value{};
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12a" succeeds with ptr at the "a";
  // comparing ptr with the end turns that into a failure. A value too large for T, such as
  // 2147483648 for int32_t, sets ec.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
  text = Strip(text);
  if (text.empty()) return std::nullopt;
  if (text == "NaN") return std::numeric_limits<F>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<F>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<F>::infinity();
  F value{};
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number beyond the range of F, such as 1e999, sets ec and fails; infinity comes only from the
  // spellings above.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// The sign comes off first and does not count towards the width: "-7" with width 3 becomes "-007".
// Digits already at or over the width are left alone.
std::string PadInteger(std::string digits, int width) {
  bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  if (static_cast<int>(digits.size()) < width) {
    digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  }
  return negative ? "-" + digits : digits;
}

// The specifier is one letter and an optional number: "D3" gives kind D and width 3. A number that
// does not parse counts as missing, and for numeric arguments an unknown letter gives the same
// text as no specifier.
std::string FormatOne(const Text::Arg& arg, std::string_view formatSpecifier) {
  char kind = formatSpecifier.empty() ? '\0' : formatSpecifier[0];
  int width = 0;
  bool hasWidth = false;
  if (formatSpecifier.size() > 1) {
    auto parsed = Text::ParseInt(formatSpecifier.substr(1));
    if (parsed) {
      width = *parsed;
      hasWidth = true;
    }
  }
  return std::visit(
      [&](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        // Text and bool arguments ignore the specifier.
        if constexpr (std::is_same_v<T, std::string_view>) {
          return std::string(value);
        } else if constexpr (std::is_same_v<T, bool>) {
          return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
          // F without a number means two decimals, so hasWidth is needed to tell "F" from "F0".
          if (kind == 'F' || kind == 'f') return Text::ToFixed(value, hasWidth ? width : 2);
          if (kind == 'D' || kind == 'd') {
            // The cast drops the fraction instead of rounding: 2.9 with "D3" gives "002".
            return PadInteger(Text::ToString(static_cast<int64_t>(value)), width);
          }
          return Text::ToString(value);
        } else {
          if (kind == 'D' || kind == 'd') return PadInteger(Text::ToString(value), width);
          if (kind == 'F' || kind == 'f') {
            return Text::ToFixed(static_cast<double>(value), hasWidth ? width : 2);
          }
          return Text::ToString(value);
        }
      },
      arg);
}

}  // namespace

std::string Text::ToString(float value) { return FloatText(value); }
std::string Text::ToString(double value) { return FloatText(value); }

std::string Text::ToString(int64_t value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

std::string Text::ToString(uint64_t value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

std::string Text::ToFixed(double value, int decimals) {
  if (std::isnan(value) || std::isinf(value)) return FloatText(value);
  if (decimals < 0) decimals = 0;
  // Room for a sign, the 309 integer digits of the largest double, the point and 201 decimals.
  // Text that does not fit makes to_chars fail, and the shortest form is returned instead.
  char buffer[512];
  auto result =
      std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return FloatText(value);
  return std::string(buffer, result.ptr);
}

std::optional<int32_t> Text::ParseInt(std::string_view text) { return ParseInteger<int32_t>(text); }
std::optional<int64_t> Text::ParseInt64(std::string_view text) {
  return ParseInteger<int64_t>(text);
}
std::optional<float> Text::ParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<double> Text::ParseDouble(std::string_view text) {
  return ParseFloating<double>(text);
}

std::string Text::FormatList(std::string_view pattern, const std::vector<Arg>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and no argument
    // is used.
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c == '{') {
      size_t close = pattern.find('}', i);
      // Without a closing brace the rest of the pattern is copied as written.
      if (close == std::string_view::npos) {
        out.append(pattern.substr(i));
        break;
      }
      std::string_view inside = pattern.substr(i + 1, close - i - 1);
      std::string_view formatSpecifier;
      size_t colon = inside.find(':');
      if (colon != std::string_view::npos) {
        formatSpecifier = inside.substr(colon + 1);
        inside = inside.substr(0, colon);
      }
      // ParseInt strips spaces, so "{ 0 }" works like "{0}". An empty "{}" does not parse and
      // stays in the text.
      auto index = ParseInt(inside);
      if (index && *index >= 0 && static_cast<size_t>(*index) < args.size()) {
        out += FormatOne(args[static_cast<size_t>(*index)], formatSpecifier);
      } else {
        out.append(pattern.substr(i, close - i + 1));
      }
      // Moves to the closing brace; the loop's own increment then steps past it.
      i = close;
      continue;
    }
    out += c;
  }
  return out;
}

std::string Text::ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string Text::ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string Text::Trim(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  // Unlike Strip above, this also removes line breaks.
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (begin < end && space(text[begin])) ++begin;
  while (end > begin && space(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

std::vector<std::string> Text::Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    // There is one part more than there are separators: "a,,b," gives "a", "", "b" and "", and an
    // empty text gives one empty part.
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      break;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  return parts;
}

}  // namespace engine
