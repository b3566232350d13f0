#pragma once

#include <optional>
#include <string_view>

namespace game::event_bar {

// Where an amount sits on a bar from amountMin to amountMax: 0..1, clamped; 0 for an empty range.
float Fraction(int amount, int amountMin, int amountMax);

// The road-trip van along its bar at fraction t: it rides a shallow arc, highest and tilted at
// the ends, level at the bottom in the middle.
struct VanPose {
  // The anchored height.
  float height;
  // Degrees about the screen's normal.
  float tilt;
};
VanPose VanAt(float t);

// The sticker number a wall picture's sprite name gives: every "stickers_" removed, the rest read
// as a whole number; none when it does not read.
std::optional<int> StickerNumberOf(std::string_view spriteName);

// A wall panel's x after dt seconds at speed: three panels of width side by side wrap around by
// three widths once one is more than one and a half widths off the middle.
float ScrollWall(float x, float width, float dt, float speed);

}  // namespace game::event_bar
