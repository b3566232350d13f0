/*
 * Stateless helpers that adjust colours and convert them between float channels, HSV, packed
 * integers and hexadecimal text. The integer and hexadecimal outputs carry no alpha, so a colour
 * that passes through ToInt and FromInt comes back opaque.
 */
#include "src/foundation/ColorUtils.h"

#include <cstdio>

#include "engine/base/Log.h"

namespace game {

using engine::Color;
using engine::Color32;

Color ColorUtils::SetAlpha(const Color& color, float alpha) {
  return Color(color.r, color.g, color.b, alpha);
}

// Takes alpha from 0 to 255, while the float overload takes 0 to 1. The literal's type matters: 1
// is almost transparent, 1.0f is opaque.
Color ColorUtils::SetAlpha(const Color& color, int alpha) {
  return SetAlpha(color, static_cast<float>(alpha) / 255.0f);
}

Color ColorUtils::FromHSV(float h, float s, float v, float a) {
  if (s == 0.0f) return Color(v, v, v, a);
  // Expects h in degrees, from 0 to below 360, split into six sectors of 60. For h 90 with s and v
  // at 1, i is 1 and f is 0.5, so q is 0.5 and the colour is (0.5, 1, 0).
  const float sector = h / 60.0f;
  const int i = static_cast<int>(sector);
  const float f = sector - static_cast<float>(i);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - f * s);
  const float t = v * (1.0f - (1.0f - f) * s);
  switch (i) {
    case 0:
      return Color(v, t, p, a);
    case 1:
      return Color(q, v, p, a);
    case 2:
      return Color(p, v, t, a);
    case 3:
      return Color(p, q, v, a);
    case 4:
      return Color(t, p, v, a);
    default:
      return Color(v, p, q, a);
  }
}

Color ColorUtils::Lighten(const Color& color, float percent) {
  // percent is a fraction of the way to white: 0.5 takes a channel from 0.2 to 0.6.
  const float r = color.r + (1.0f - color.r) * percent;
  const float g = color.g + (1.0f - color.g) * percent;
  const float b = color.b + (1.0f - color.b) * percent;
  // If a channel overshoots, the result is opaque white and the input's alpha is dropped.
  if (r > 1.0f || g > 1.0f || b > 1.0f) return Color(1.0f, 1.0f, 1.0f, 1.0f);
  return Color(r, g, b, color.a);
}

Color ColorUtils::Desaturate(const Color& color, float percent) {
  // The weights add up to 1, so grey stays within the range of the channels; pure red gives 0.3.
  const float grey = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b;
  return Color(color.r + (grey - color.r) * percent, color.g + (grey - color.g) * percent,
               color.b + (grey - color.b) * percent, color.a);
}

// Red takes the high byte, blue the low one: (255, 128, 0) gives 16744448.
int ColorUtils::ToInt(const Color32& color) { return color.r * 65536 + color.g * 256 + color.b; }

Color32 ColorUtils::FromInt(int value) {
  // Byte conversion wraps, so negative values keep their low bytes.
  return Color32(static_cast<uint8_t>((value / 65536) % 256),
                 static_cast<uint8_t>((value / 256) % 256), static_cast<uint8_t>(value % 256), 255);
}

std::string ColorUtils::ToHex(const Color32& color) {
  // Room for six digits and the terminator, as each channel is a byte and prints as exactly two
  // digits.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", color.r, color.g, color.b);
  return buffer;
}

std::optional<Color> ColorUtils::FromHex(std::string_view hex) {
  std::string text(hex);
  // The parser is given a leading '#', so text from ToHex, which has none, is accepted too.
  if (text.empty() || text.front() != '#') text.insert(text.begin(), '#');
  std::optional<Color> color = Color::TryParseHex(text);
  // Text that does not parse is logged and returned as an empty optional, which the caller must
  // test.
  if (!color) engine::Log::Error("[ColorUtils.FromHex] not a hexadecimal colour: " + text);
  return color;
}

}  // namespace game
