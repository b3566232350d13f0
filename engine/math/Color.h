#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Linear RGBA with float channels, nominally in [0, 1] (arithmetic does not clamp).
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f)
      : r(red), g(green), b(blue), a(alpha) {}

  static const Color WHITE;
  static const Color BLACK;
  static const Color RED;
  static const Color GREEN;
  static const Color BLUE;
  static const Color YELLOW;
  static const Color CYAN;
  static const Color MAGENTA;
  static const Color GRAY;
  static const Color CLEAR;

  bool operator==(const Color&) const = default;
  Color operator+(const Color& other) const;
  Color operator-(const Color& other) const;
  // Channel by channel.
  Color operator*(const Color& other) const;
  Color operator*(float factor) const;
  Color operator/(float divisor) const;

  static Color Lerp(const Color& from, const Color& to, float t);
  static Color LerpUnclamped(const Color& from, const Color& to, float t);

  // Hue, saturation and value, each in [0, 1] for a colour in range; hue 0 is red. A grey has
  // hue and saturation 0. Alpha is not part of it.
  static void RGBToHSV(const Color& color, float& h, float& s, float& v);
  // Alpha 1. The value is not clamped, so a value above 1 gives channels above 1 (a glow); a hue
  // outside [0, 1] wraps round.
  static Color HSVToRGB(float h, float s, float v);

  // "#RGB", "#RRGGBB", "#RGBA" or "#RRGGBBAA", digits in either case; alpha is 1 when not given.
  // Anything else gives nullopt.
  static std::optional<Color> TryParseHex(std::string_view text);
  // Upper-case "RRGGBB" / "RRGGBBAA" without '#', channels rounded to bytes.
  static std::string ToHexRGB(const Color& color);
  static std::string ToHexRGBA(const Color& color);
};

Color operator*(float factor, const Color& color);

inline constexpr Color Color::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::BLACK{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::RED{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::GREEN{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::BLUE{0.0f, 0.0f, 1.0f, 1.0f};
// The warm yellow (255, 235, 4) the game's art was tuned against, not pure (1, 1, 0).
inline constexpr Color Color::YELLOW{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::CYAN{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::MAGENTA{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::GRAY{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::CLEAR{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
