#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/resources/Texture2D.h"

namespace engine {

struct PngImage {
  // PNG bytes of the image, top row first as files keep it; empty when encoding fails.
  static std::vector<uint8_t> Encode(const Texture2D& image);
  // Written atomically; false (logged) on failure.
  static bool Write(const Texture2D& image, const std::filesystem::path& path);
};

}  // namespace engine
