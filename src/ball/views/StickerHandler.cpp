/*
 * Stamps a sprite in three passes: it copies the sprite's rectangle out of the texture, turns the
 * copy into a square buffer by picking single source pixels, and blends that square into the
 * target. The checks come before the first write to the target, so a failure leaves it unchanged.
 * Cells of the square that no source pixel covers are transparent, which makes the blend keep the
 * target there.
 */
#include "src/ball/views/StickerHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"

namespace game {

namespace {

constexpr float PI = 3.14159265358979f;

// Nearest, halves to the even neighbour.
int RoundEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// Rounds toward minus infinity: -0.3 becomes -1, where a plain cast would give 0 and pull an
// outside sample onto the picture's edge.
int Floor(float value) { return static_cast<int>(std::floor(value)); }

bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

}  // namespace

float StickerHandler::rot_x(float angle, float x, float y) {
  const float radians = angle / 180.0f * PI;
  return std::cos(radians) * x - std::sin(radians) * y;
}

float StickerHandler::rot_y(float angle, float x, float y) {
  const float radians = angle / 180.0f * PI;
  return std::sin(radians) * x + std::cos(radians) * y;
}

bool StickerHandler::ApplySticker(const engine::Sprite* sticker,
                                  const engine::Vector2& stickerLocation, int stickerAngle,
                                  std::vector<engine::Color>& targetPixels, int targetWidth,
                                  int targetHeight, std::string* error) {
  if (!sticker) return Fail(error, "no sprite");
  const engine::Texture2D* texture = sticker->texture.get();
  if (!texture) return Fail(error, "the sprite '" + sticker->name + "' has no texture");
  // Negative sizes are refused first, because the casts would turn them into huge values;
  // multiplying as size_t keeps large sizes from overflowing int.
  if (targetWidth < 0 || targetHeight < 0 ||
      targetPixels.size() != static_cast<size_t>(targetWidth) * static_cast<size_t>(targetHeight)) {
    return Fail(error, "the target holds " + std::to_string(targetPixels.size()) + " pixels, not " +
                           std::to_string(targetWidth) + " x " + std::to_string(targetHeight));
  }
  const int w = RoundEven(sticker->rect.width);
  const int h = RoundEven(sticker->rect.height);
  const int cornerX = RoundEven(sticker->rect.x);
  const int cornerY = RoundEven(sticker->rect.y);
  if (w < 0 || h < 0 || cornerX < 0 || cornerY < 0 || cornerX + w > texture->Width() ||
      cornerY + h > texture->Height()) {
    return Fail(error, "the sprite '" + sticker->name + "' reaches outside its texture");
  }
  std::vector<engine::Color> source(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int sy = 0; sy < h; ++sy) {
    for (int sx = 0; sx < w; ++sx) {
      source[static_cast<size_t>(sx + sy * w)] =
          texture->GetPixel(cornerX + sx, cornerY + sy).ToColor();
    }
  }

  // 5/7 is a little more than 1/sqrt(2), so a square picture fits at any angle: 64 x 64 gives 92,
  // against a diagonal of about 90.5.
  const int size = static_cast<int>(std::ceil(static_cast<float>(w + h) * 5.0f / 7.0f));
  // An empty picture counts as success and draws nothing.
  if (size <= 0) return true;
  std::vector<engine::Color> rotated(static_cast<size_t>(size) * static_cast<size_t>(size));
  // The quarter turn pairs with the mirrored read of x2 below. At angle 0 the outer step walks x2
  // down from size, and size - x2 turns that back into i, so the picture stands upright.
  const float theta = static_cast<float>(stickerAngle) + 90.0f;
  const float half = static_cast<float>(size) * 0.5f;
  // Margins that centre the picture in the square. They go negative for a side longer than the
  // square, which keeps its middle: 100 x 20 gives size 86 and dw -7.
  const int dw = (size - w) / 2;
  const int dh = (size - h) / 2;
  float x1 = rot_x(theta, -half, -half) + half;
  float y1 = rot_y(theta, -half, -half) + half;
  const float ax = rot_x(theta, 1, 0);
  const float ay = rot_y(theta, 1, 0);
  const float bx = rot_x(theta, 0, 1);
  const float by = rot_y(theta, 0, 1);
  // The positions are accumulated step by step, as the stamp has always been drawn.
  for (int i = 0; i < size; ++i) {
    float x2 = x1;
    float y2 = y1;
    for (int j = 0; j < size; ++j) {
      x2 += ax;
      y2 += ay;
      const int sx = Floor(static_cast<float>(size) - x2) - dw;
      const int sy = Floor(y2) - dh;
      const bool inside = sx >= 0 && sx < w && sy >= 0 && sy < h;
      rotated[static_cast<size_t>(i + j * size)] =
          inside ? source[static_cast<size_t>(sx + sy * w)] : engine::Color(0, 0, 0, 0);
    }
    x1 += bx;
    y1 += by;
  }

  // Lower-left corner of the square in the target: location 0.5 on a width of 256 with size 92
  // gives 128 - 46 = 82. It may be negative, so the loops below test each row and column.
  const int ox = RoundEven(stickerLocation.x * static_cast<float>(targetWidth) - half);
  const int oy = RoundEven(stickerLocation.y * static_cast<float>(targetHeight) - half);
  for (int j = 0; j < size; ++j) {
    const int ty = oy + j;
    if (ty < 0 || ty >= targetHeight) continue;
    for (int i = 0; i < size; ++i) {
      const int tx = ox + i;
      if (tx < 0 || tx >= targetWidth) continue;
      const engine::Color& s = rotated[static_cast<size_t>(i + j * size)];
      engine::Color& d = targetPixels[static_cast<size_t>(tx + ty * targetWidth)];
      // Clamping keeps the result between target and sticker: alpha 0.25 moves a channel from 0.2
      // toward 1 to 0.4.
      const float a = std::clamp(s.a, 0.0f, 1.0f);
      d = engine::Color(d.r + (s.r - d.r) * a, d.g + (s.g - d.g) * a, d.b + (s.b - d.b) * a,
                        d.a + (s.a - d.a) * a);
    }
  }
  return true;
}

}  // namespace game
