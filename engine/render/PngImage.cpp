/*
 * Encodes a texture as PNG in memory and writes it to disk, with an empty byte vector as the sign
 * that encoding failed.
 */
#include "engine/render/PngImage.h"

#include <stb/stb_image_write.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {

std::vector<uint8_t> PngImage::Encode(const Texture2D& image) {
  std::vector<uint8_t> png;
  if (image.Width() <= 0 || image.Height() <= 0) return png;
  size_t row = static_cast<size_t>(image.Width()) * 4;
  // Flipped here rather than with stb's global flip switch.
  std::vector<uint8_t> topDown(image.Data().size());
  // Texture rows run bottom to top, PNG rows top to bottom: with height 4, output row 0 comes from
  // row 3.
  for (int y = 0; y < image.Height(); ++y) {
    std::memcpy(&topDown[static_cast<size_t>(y) * row],
                &image.Data()[static_cast<size_t>(image.Height() - 1 - y) * row], row);
  }
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
  };
  if (!stbi_write_png_to_func(append, &png, image.Width(), image.Height(), 4, topDown.data(),
                              static_cast<int>(row))) {
    // The callback may have appended some bytes before the failure, and Write takes non-empty
    // output for success.
    png.clear();
  }
  return png;
}

bool PngImage::Write(const Texture2D& image, const std::filesystem::path& path) {
  std::vector<uint8_t> png = Encode(image);
  if (png.empty()) {
    Log::Error("Image '" + path.string() + "' could not be encoded");
    return false;
  }
  if (path.has_parent_path()) {
    // A directory that could not be made shows up as a failed write below, which is logged there.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
  }
  if (!Files::WriteAllBytes(path, png)) {
    Log::Error("Image '" + path.string() + "' could not be written");
    return false;
  }
  return true;
}

}  // namespace engine
