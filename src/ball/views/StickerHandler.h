#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {
struct Sprite;
}

namespace game {

// Stamps sticker pictures into texture pixels (the road-trip ball's faces).
class StickerHandler {
 public:
  StickerHandler() = delete;

  // Stamps the sprite's picture (its rectangle of its texture, rounded to whole pixels) into
  // targetPixels (targetWidth x targetHeight, rows bottom-up), turned counter-clockwise by
  // stickerAngle degrees inside a square of side ceil((w + h) * 5 / 7) centred at the location
  // (fractions of the target's size); each pixel blends the target toward the sticker by the
  // sticker's alpha, on all four channels; what falls outside the target is dropped. False, with
  // the reason in `error` and the pixels untouched, when there is no sprite, its picture cannot
  // be read, or the pixel array is not the size given.
  static bool ApplySticker(const engine::Sprite* sticker, const engine::Vector2& stickerLocation,
                           int stickerAngle, std::vector<engine::Color>& targetPixels,
                           int targetWidth, int targetHeight, std::string* error = nullptr);

  static float rot_x(float angle, float x, float y);
  static float rot_y(float angle, float x, float y);
};

}  // namespace game
