#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace game {

class ColorUtils {
 public:
  static engine::Color SetAlpha(const engine::Color& color, float alpha);
  // alpha in bytes, 0 to 255.
  static engine::Color SetAlpha(const engine::Color& color, int alpha);
  // Hue in degrees; a hue of 360 or more falls into the last sector, as the art was tuned with.
  static engine::Color FromHSV(float h, float s, float v, float a);
  // Moves r, g and b toward 1; when any of them passes 1 the result is plain white.
  static engine::Color Lighten(const engine::Color& color, float percent);
  static engine::Color Desaturate(const engine::Color& color, float percent);
  // r * 65536 + g * 256 + b; alpha is dropped.
  static int ToInt(const engine::Color32& color);
  static engine::Color32 FromInt(int value);
  // "RRGGBB", upper case, no '#', no alpha.
  static std::string ToHex(const engine::Color32& color);
  // #RGB, #RRGGBB, #RGBA or #RRGGBBAA, the '#' optional; none (logged) for anything else.
  static std::optional<engine::Color> FromHex(std::string_view hex);
};

}  // namespace game
