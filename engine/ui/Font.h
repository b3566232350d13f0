#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/MathTypes.h"
#include "engine/resources/Texture2D.h"

namespace engine {

enum class FontStyle { Normal, Bold };

// One rasterised glyph in the font's atlas. Pixel units at the size it was rasterised at; y up,
// measured from the pen position on the baseline.
struct GlyphInfo {
  int atlasX = 0;  // lower left corner of the bitmap in the atlas (rows bottom-up)
  int atlasY = 0;
  int width = 0;
  int height = 0;
  float bearingX = 0;  // left edge of the bitmap from the pen
  float bearingY = 0;  // top edge of the bitmap above the baseline
  float advance = 0;
};

struct FontMetrics {
  float ascent = 0;      // above the baseline
  float descent = 0;     // below the baseline, positive
  float lineHeight = 0;  // baseline to baseline
};

// A FreeType font family (a regular and a bold face) with one shared glyph atlas: white pixels
// whose alpha is the glyph's coverage, so vertex colours tint text freely. Glyphs are rasterised
// on first use at whole pixel sizes. A full atlas is replaced by a new texture of twice the size
// that keeps every glyph's pixel place (at the largest size: by an empty one). Textures handed out
// before stay intact, so text generated against them draws correctly until it regenerates
// against the new one (on AtlasChanged or a version check).
class Font {
 public:
  static constexpr const char* DEFAULT_REGULAR = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* DEFAULT_BOLD =
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  // Sizes above this are drawn scaled from it; the atlas stays small and glyphs stay sharp enough.
  static constexpr int MAX_PIXEL_SIZE = 256;
  static constexpr int INITIAL_ATLAS_SIZE = 512;
  static constexpr int MAX_ATLAS_SIZE = 4096;

  // Null with an error naming the file when a face cannot be opened. Without a bold face, bold
  // glyphs are emboldened from the regular outlines.
  static std::shared_ptr<Font> Load(const std::filesystem::path& regular,
                                    const std::filesystem::path& bold = {});
  // The DejaVu Sans family, loaded once; null with one error when the fonts are not installed.
  static std::shared_ptr<Font> Default();

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return name; }
  // Whole pixel size used to rasterise a request (clamped to 1..MAX_PIXEL_SIZE).
  static int RasterSize(float pixelSize);
  FontMetrics Metrics(int pixelSize, FontStyle style);
  // Rasterised into the atlas on first use; a code point the face lacks gives its missing-glyph
  // box. Its atlas place holds until the epoch changes.
  GlyphInfo Glyph(char32_t codepoint, int pixelSize, FontStyle style);

  // Pixels to add to the left glyph's advance when the right one follows it (negative pulls
  // pairs such as "AV" together); 0 for fonts without kerning.
  float Kerning(char32_t left, char32_t right, int pixelSize, FontStyle style);

  const std::shared_ptr<Texture2D>& Texture() const { return atlas; }
  // Bumped whenever glyph texture coordinates change (growth or a full reset).
  uint64_t AtlasVersion() const { return atlasVersion; }
  // Bumped only when a full atlas was cleared: glyph places fetched before are gone.
  uint64_t AtlasEpoch() const { return atlasEpoch; }
  Event<>& AtlasChanged() { return atlasChanged; }

 private:
  struct Face;
  Font() = default;

  Face& FaceFor(FontStyle style);
  bool Place(int width, int height, int& x, int& y);
  void Grow();
  void Reset();

  std::string name;
  std::shared_ptr<void> library;
  std::unique_ptr<Face> regular;
  std::unique_ptr<Face> bold;
  std::shared_ptr<Texture2D> atlas;
  // Keys pack code points, pixel size and style: lookups run for every character laid out.
  std::unordered_map<uint64_t, GlyphInfo> glyphs;
  std::unordered_map<uint64_t, float> kerning;
  std::unordered_map<uint64_t, FontMetrics> metrics;
  // Shelf packing: rows of glyphs from the bottom of the atlas up.
  int shelfX = 0;
  int shelfY = 0;
  int shelfHeight = 0;
  uint64_t atlasVersion = 1;
  uint64_t atlasEpoch = 0;
  Event<> atlasChanged;
};

}  // namespace engine
