#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextMarkup.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
  std::shared_ptr<Font> font;
  Color color = Color::WHITE;
  int fontSize = 14;  // canvas units
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  bool richText = true;
  // Screen pixels per canvas unit: glyphs are rasterised at the size they cover on screen.
  float scaleFactor = 1;
  TextAnchor textAnchor = TextAnchor::UpperLeft;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  // The rectangle the text is laid out in, and its pivot (0..1): output is relative to the pivot.
  Vector2 generationExtents{0, 0};
  Vector2 pivot{0.5f, 0.5f};
};

// One glyph to draw: corners relative to the pivot, atlas coordinates of the same corners.
struct GlyphQuad {
  Vector2 min{0, 0};
  Vector2 max{0, 0};
  Vector2 uvMin{0, 0};
  Vector2 uvMax{0, 0};
  Color32 color;
};

struct TextLineInfo {
  int startCharIdx = 0;  // index into the visible characters (markup removed)
  float top = 0;         // relative to the pivot
  float height = 0;
  float width = 0;
};

// Pen position of each visible character on its baseline, for carets and hit tests.
struct TextCharInfo {
  Vector2 cursorPos{0, 0};
  float advance = 0;
  int line = 0;
};

// Lays out a label: markup, wrapping at spaces (a word wider than the line breaks anywhere),
// hard line breaks, alignment, truncation of lines that do not fit, and best fit (the largest
// size from min to max at which the text fits without splitting a word). Characters on lines cut
// off by truncation are not in the output.
class TextGenerator {
 public:
  // False without a font (nothing generated).
  bool Populate(std::string_view text, const TextGenerationSettings& settings);

  const std::vector<GlyphQuad>& Quads() const { return quads; }
  const std::vector<TextLineInfo>& Lines() const { return lines; }
  const std::vector<TextCharInfo>& Characters() const { return characters; }
  // The size used; the label's own size unless best fit is on.
  int FontSizeUsedForBestFit() const { return fontSizeUsed; }
  // The atlas the quads' coordinates refer to (its version at generation time).
  const std::shared_ptr<Texture2D>& Texture() const { return texture; }
  uint64_t AtlasVersion() const { return atlasVersion; }

  // Width of the widest line without wrapping and height with wrapping at the extents' width,
  // both at the label's own size, in canvas units.
  static float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
  static float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

 private:
  struct Placed {
    GlyphInfo glyph;
    float advance = 0;
    float scale = 0;  // canvas units per raster pixel
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;
  };
  struct Line {
    int start = 0;
    int end = 0;  // exclusive; a hard break's newline is not part of either line
    float width = 0;
    float ascent = 0;
    float lineHeight = 0;
  };
  struct Layout {
    std::vector<StyledChar> chars;
    std::vector<Placed> placed;
    std::vector<Line> lines;
    float widest = 0;
    bool splitWord = false;
    // Height of all lines and of those that fit the extents.
    float height = 0;
    int fittingLines = 0;
  };

  static Layout Measure(std::string_view text, const TextGenerationSettings& settings, int fontSize,
                        bool wrap);
  static bool Fits(const Layout& layout, const TextGenerationSettings& settings);
  void Emit(const Layout& layout, const TextGenerationSettings& settings);

  std::vector<GlyphQuad> quads;
  std::vector<TextLineInfo> lines;
  std::vector<TextCharInfo> characters;
  int fontSizeUsed = 0;
  std::shared_ptr<Texture2D> texture;
  uint64_t atlasVersion = 0;
};

}  // namespace engine
