/*
 * Does channel arithmetic on float colours and converts them to and from HSV and hex text. Hex
 * parsing collects bytes and lets Color32 turn them into floats; hex output goes the other way, so
 * Color32 owns the clamping and rounding. The HSV pair treats hue as six equal sectors round the
 * colour circle, with one channel highest and one lowest in each.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Writes two digits even for small values, so 10 becomes "0A" and the hex strings keep a fixed
// length.
void AppendByte(std::string& text, uint8_t value) {
  static constexpr char DIGITS[] = "0123456789ABCDEF";
  text += DIGITS[value >> 4];
  text += DIGITS[value & 0xF];
}

}  // namespace

Color Color::operator+(const Color& o) const { return Color(r + o.r, g + o.g, b + o.b, a + o.a); }

Color Color::operator-(const Color& o) const { return Color(r - o.r, g - o.g, b - o.b, a - o.a); }

Color Color::operator*(const Color& o) const { return Color(r * o.r, g * o.g, b * o.b, a * o.a); }

Color Color::operator*(float f) const { return Color(r * f, g * f, b * f, a * f); }

Color Color::operator/(float d) const { return Color(r / d, g / d, b / d, a / d); }

Color operator*(float factor, const Color& color) { return color * factor; }

void Color::RGBToHSV(const Color& color, float& h, float& s, float& v) {
  const float high = std::max({color.r, color.g, color.b});
  const float low = std::min({color.r, color.g, color.b});
  const float range = high - low;
  v = high;
  s = high > 0 ? range / high : 0;
  // Equal channels have no hue, and returning here also keeps the divisions by range below from
  // dividing by zero.
  if (range <= 0) {
    h = 0;
    return;
  }
  float sixths = 0;
  // The highest channel picks the base (red 0, green 2, blue 4) and the other two shift it by at
  // most 1 either way.
  if (high == color.r) {
    sixths = (color.g - color.b) / range;
  } else if (high == color.g) {
    sixths = 2 + (color.b - color.r) / range;
  } else {
    sixths = 4 + (color.r - color.g) / range;
  }
  h = sixths / 6;
  // Only the red case can go negative: magenta (1, 0, 1) gives -1 sixths, so -1/6 becomes 5/6.
  if (h < 0) h += 1;
}

Color Color::HSVToRGB(float h, float s, float v) {
  const float wrapped = h - std::floor(h);
  const float sixths = wrapped * 6;
  // A tiny negative hue can round to a full 6 sixths after wrapping; the modulo sends it back to
  // sector 0, red.
  const int sector = static_cast<int>(sixths) % 6;
  const float f = sixths - std::floor(sixths);
  // Within a sector p is the lowest channel, q falls from v towards p and t rises from p towards
  // v. Hue 0.5 gives sector 3 with f 0, so q equals v and the result is (p, v, v), a cyan.
  const float p = v * (1 - s);
  const float q = v * (1 - f * s);
  const float t = v * (1 - (1 - f) * s);
  switch (sector) {
    case 0:
      return Color(v, t, p);
    case 1:
      return Color(q, v, p);
    case 2:
      return Color(p, v, t);
    case 3:
      return Color(p, q, v);
    case 4:
      return Color(t, p, v);
    default:
      return Color(v, p, q);
  }
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
  return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
  return Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
               from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t);
}

std::optional<Color> Color::TryParseHex(std::string_view text) {
  if (text.empty() || text[0] != '#') return std::nullopt;
  std::string_view digits = text.substr(1);
  // Short forms carry one digit per channel, repeated: "F" means "FF".
  bool shortForm = digits.size() == 3 || digits.size() == 4;
  if (!shortForm && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  size_t width = shortForm ? 1 : 2;
  size_t channelCount = digits.size() / width;
  // Alpha starts at 255 so that forms without an alpha digit come out opaque.
  std::array<uint8_t, 4> bytes{0, 0, 0, 255};
  for (size_t channel = 0; channel < channelCount; ++channel) {
    int value = 0;
    for (size_t i = 0; i < width; ++i) {
      std::optional<int> digit = HexDigit(digits[channel * width + i]);
      if (!digit) return std::nullopt;
      value = value * 16 + *digit;
    }
    // Multiplying by 17 repeats the digit: "8" is 8 * 16 + 8 = 136, the same as "88".
    bytes[channel] = static_cast<uint8_t>(shortForm ? value * 17 : value);
  }
  return Color32(bytes[0], bytes[1], bytes[2], bytes[3]).ToColor();
}

std::string Color::ToHexRGB(const Color& color) {
  Color32 c = Color32::FromColor(color);
  std::string text;
  AppendByte(text, c.r);
  AppendByte(text, c.g);
  AppendByte(text, c.b);
  return text;
}

std::string Color::ToHexRGBA(const Color& color) {
  std::string text = ToHexRGB(color);
  AppendByte(text, Color32::FromColor(color).a);
  return text;
}

}  // namespace engine
