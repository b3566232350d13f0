/*
 * Keeps an image as one flat byte array, four bytes per pixel, and fills it from decoded image
 * bytes or pixel by pixel. Pixel (x, y) starts at byte (y * width + x) * 4. Reads outside the
 * image take the nearest edge pixel, while writes outside it are dropped. None of the writers here
 * raises the version, so a caller ends its edits with Apply.
 */
#include "engine/resources/Texture2D.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

Texture2D::Texture2D(int w, int h)
    : width(std::max(0, w)),
      height(std::max(0, h)),
      pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {}

std::shared_ptr<Texture2D> Texture2D::Decode(std::span<const uint8_t> bytes, std::string& error) {
  // The decoder takes its length as an int, so a larger size would not survive the cast below.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    error = "no image data";
    return nullptr;
  }
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the source holds, so a decoded row is w * 4 bytes.
  stbi_uc* decoded =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!decoded) {
    error = std::string("image does not decode: ") + stbi_failure_reason();
    return nullptr;
  }
  auto texture = std::make_shared<Texture2D>(w, h);
  // Files store the top row first; textures keep the bottom row first.
  const size_t row = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h; ++y) {
    std::memcpy(texture->pixels.data() + static_cast<size_t>(h - 1 - y) * row,
                decoded + static_cast<size_t>(y) * row, row);
  }
  stbi_image_free(decoded);
  return texture;
}

Color32 Texture2D::GetPixel(int x, int y) const {
  // With width 4, x = 9 reads column 3. The inner max keeps the upper bound from dropping to -1
  // when width is 0.
  x = std::clamp(x, 0, std::max(0, width - 1));
  y = std::clamp(y, 0, std::max(0, height - 1));
  if (pixels.empty()) return Color32{0, 0, 0, 0};
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return Color32{pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  pixels[i] = color.r;
  pixels[i + 1] = color.g;
  pixels[i + 2] = color.b;
  pixels[i + 3] = color.a;
}

void Texture2D::SetPixels(std::span<const Color32> colors) {
  const size_t count = pixels.size() / 4;
  if (colors.size() != count) {
    Log::Error("[Texture2D] SetPixels on '" + name + "' needs " + std::to_string(count) +
               " colours, got " + std::to_string(colors.size()));
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    pixels[i * 4] = colors[i].r;
    pixels[i * 4 + 1] = colors[i].g;
    pixels[i * 4 + 2] = colors[i].b;
    pixels[i * 4 + 3] = colors[i].a;
  }
}

}  // namespace engine
