/*
 * Converts colours between float channels and bytes; a byte survives the trip to float and back.
 */
#include "engine/math/Color32.h"

#include "engine/math/Mathf.h"

namespace engine {
namespace {

uint8_t ToByte(float channel) {
  if (!(channel > 0.0f)) return 0;  // also NaN
  // Clamping first keeps the product within 0 to 255, so the cast cannot wrap.
  return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color32 Color32::FromColor(const Color& color) {
  return Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

Color Color32::ToColor() const { return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }

}  // namespace engine
