/*
 * Pure arithmetic and name parsing for the event bars and the sticker wall, with no state kept
 * between calls.
 */
#include "src/ui/seasonal/EventBarRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace game::event_bar {

namespace {
constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;
}

float Fraction(int amount, int amountMin, int amountMax) {
  if (amountMin == amountMax) return 0.0f;
  const float t =
      static_cast<float>(amount - amountMin) / static_cast<float>(amountMax - amountMin);
  return std::clamp(t, 0.0f, 1.0f);
}

VanPose VanAt(float t) {
  // The angle is 22 degrees at both ends and 0 in the middle: t = 0 gives a height of about 15.6
  // and a tilt of -11, t = 0.5 gives 2 and 0.
  const float a = 22.0f * std::fabs(2.0f * t - 1.0f);
  const float cosine = std::cos(a * DEG_TO_RAD);
  return {cosine < 0 ? 188.0f : 188.0f - 186.0f * cosine, 22.0f * t - 11.0f};
}

std::optional<int> StickerNumberOf(std::string_view spriteName) {
  static constexpr std::string_view PREFIX = "stickers_";
  // One pass, left to right: what a removal joins up is not searched again.
  std::string rest;
  for (size_t at = 0; at < spriteName.size();) {
    if (spriteName.substr(at, PREFIX.size()) == PREFIX) {
      at += PREFIX.size();
    } else {
      rest += spriteName[at++];
    }
  }
  int value = 0;
  const char* end = rest.data() + rest.size();
  const auto [stop, error] = std::from_chars(rest.data(), end, value);
  // The whole rest must be digits: "stickers_12" gives 12, while "stickers_12b" and a bare
  // "stickers_" give none.
  if (rest.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

float ScrollWall(float x, float width, float dt, float speed) {
  x += dt * speed;
  if (x < -1.5f * width) {
    x += 3.0f * width;
  } else if (x > 1.5f * width) {
    // With width 100, an x of 151 becomes -149.
    x -= 3.0f * width;
  }
  return x;
}

}  // namespace game::event_bar
