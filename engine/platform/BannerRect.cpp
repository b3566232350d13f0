#include "engine/platform/BannerRect.h"

#include <algorithm>

namespace engine {

Rect BannerRect(BannerSize size, BannerPosition position, float width, float height) {
  const float point = std::max(0.5f, std::min(width / 640.0f, height / 360.0f));
  float across = width;
  float points = 50;
  switch (size) {
    case BannerSize::Banner:
      break;
    case BannerSize::Large:
      points = 90;
      break;
    case BannerSize::Rectangle:
      // Across the whole screen it would hide most of the game.
      across = std::min(width, 300 * point);
      points = 250;
      break;
    case BannerSize::Adaptive:
      // Follows the screen: 15% of its height, between the standard strip's 50 points and the
      // large one's 90.
      points = std::clamp(0.15f * height / point, 50.0f, 90.0f);
      break;
  }
  const float tall = std::min(height, points * point);
  return Rect((width - across) / 2, position == BannerPosition::Top ? height - tall : 0, across,
              tall);
}

}  // namespace engine
