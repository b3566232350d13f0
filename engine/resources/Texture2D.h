#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp };

// An RGBA image with 8 bits per channel, rows bottom-up as textures are sampled. The renderer
// uploads it and re-uploads whenever the version changes (after Apply).
class Texture2D {
 public:
  Texture2D(int width, int height);

  // Decodes PNG (or any format the decoder knows) bytes; none with a message when they do not
  // decode.
  static std::shared_ptr<Texture2D> Decode(std::span<const uint8_t> bytes, std::string& error);

  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Clamp;
  bool mipmaps = false;

  int Width() const { return width; }
  int Height() const { return height; }
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  void SetPixels(std::span<const Color32> pixels);
  // Raw RGBA bytes, row 0 at the bottom.
  const std::vector<uint8_t>& Data() const { return pixels; }
  std::vector<uint8_t>& MutableData() { return pixels; }
  // Marks the pixels changed for the renderer.
  void Apply() { ++version; }
  uint64_t Version() const { return version; }

 private:
  int width;
  int height;
  std::vector<uint8_t> pixels;
  uint64_t version = 1;
};

}  // namespace engine
