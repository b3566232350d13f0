/*
 * Compares a drawn picture with a stored PNG pixel by pixel, or rewrites the PNG when the update
 * variable is "1". ExpectMatches counts the pixels Near rejects and fails only when they exceed a
 * small share of the picture.
 */
#include "tests/support/gl/GoldenImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "SourceDir.h"
#include "engine/render/PngImage.h"
#include "engine/storage/Files.h"

namespace engine::testing {

// Each channel is judged on its own, and alpha is not compared. With a tolerance of 12, a red of
// 100 matches 112 but not 113.
bool GoldenImage::Near(Color32 actual, Color32 expected, int tolerance) {
  return std::abs(actual.r - expected.r) <= tolerance &&
         std::abs(actual.g - expected.g) <= tolerance &&
         std::abs(actual.b - expected.b) <= tolerance;
}

void GoldenImage::ExpectMatches(const Texture2D& image, const std::filesystem::path& folder,
                                const std::string& name) {
  const std::filesystem::path golden =
      std::filesystem::path(VANTU_SOURCE_DIR) / folder / (name + ".png");
  const char* update = std::getenv("VANTU_UPDATE_GOLDENS");
  if (update && std::string(update) == "1") {
    ASSERT_TRUE(PngImage::Write(image, golden));
    return;
  }
  auto bytes = Files::ReadAllBytes(golden);
  ASSERT_TRUE(bytes.has_value()) << "missing golden " << golden;
  std::string error;
  auto expected = Texture2D::Decode(*bytes, error);
  ASSERT_NE(expected, nullptr) << error;
  // The loop below uses one pair of coordinates for both pictures, so their sizes must agree
  // first.
  ASSERT_EQ(expected->Width(), image.Width());
  ASSERT_EQ(expected->Height(), image.Height());
  // Mesa point releases move single pixels on edges; whole regions must not move.
  int mismatched = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (!Near(image.GetPixel(x, y), expected->GetPixel(x, y), 12)) ++mismatched;
    }
  }
  // Half a percent, rounded down: 320 x 200 pixels allow 320 mismatches, while fewer than 200
  // pixels allow none.
  const int allowed = image.Width() * image.Height() / 200;
  if (mismatched > allowed) {
    const auto actual = std::filesystem::temp_directory_path() / (name + ".actual.png");
    PngImage::Write(image, actual);
    ADD_FAILURE() << name << ": " << mismatched << " pixels differ; see " << actual;
  }
}

}  // namespace engine::testing
