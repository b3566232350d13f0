/*
 * Turns a label's text into glyph quads, line records and pen positions in two stages. Measure
 * parses the markup, sizes each character and breaks lines into a Layout without touching the
 * generator's members; Emit then aligns that Layout and fills the output lists. Populate drives
 * both, searching for the best size first when asked, and starts again if the font's atlas epoch
 * moved while measuring. The preferred size functions stop after Measure. Measuring asks the font
 * for glyphs, so even a pure size query can affect the atlas.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>

namespace engine {

namespace {

// Slack for float rounding: a label given exactly its own measured width must not wrap because the
// sum came out a hair larger.
constexpr float EPSILON = 0.001f;

// These are the only places where a line may wrap between words. The newline is left out because
// it ends a line by itself, and a no-break space is not listed, so it holds its words together.
bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == 0x3000; }

// Both helpers rely on TextAnchor listing three columns per row, top row first. LowerCenter is 7,
// so its column is 7 % 3 = 1 and its row 7 / 3 = 2; reordering the enum would break alignment.
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

}  // namespace

TextGenerator::Layout TextGenerator::Measure(std::string_view text,
                                             const TextGenerationSettings& settings, int fontSize,
                                             bool wrap) {
  // The font must not be null here; each public entry point checks it before calling.
  Font& font = *settings.font;
  // Sizes below one unit would mirror or vanish glyphs; no label wants that.
  fontSize = std::max(fontSize, 1);
  const float scaleFactor = settings.scaleFactor > 0 ? settings.scaleFactor : 1.0f;
  Layout layout;
  layout.chars = TextMarkup::Parse(text, static_cast<float>(fontSize), settings.fontStyle,
                                   settings.color, settings.richText);
  layout.placed.resize(layout.chars.size());
  for (size_t i = 0; i < layout.chars.size(); ++i) {
    const StyledChar& c = layout.chars[i];
    Placed& p = layout.placed[i];
    // Glyphs are measured in raster pixels and brought back to canvas units by p.scale. If size 14
    // at factor 2 rasterises at 28, the scale is 0.5 and a 20 pixel advance counts as 10 units.
    const int raster = Font::RasterSize(c.size * scaleFactor);
    p.scale = c.size / static_cast<float>(raster);
    const FontMetrics metrics = font.Metrics(raster, c.style);
    p.ascent = metrics.ascent * p.scale;
    p.descent = metrics.descent * p.scale;
    p.lineHeight = metrics.lineHeight * p.scale;
    // Control characters keep their entry, with height but no advance, so placed and chars stay
    // index for index the same.
    if (c.code == U'\n' || c.code == U'\r' || (c.code < 0x20 && c.code != U'\t')) continue;
    if (c.code == U'\t') {
      // A tab is a fixed four spaces wide, not a jump to a tab stop.
      p.advance = 4 * font.Glyph(U' ', raster, c.style).advance * p.scale;
      continue;
    }
    p.glyph = font.Glyph(c.code, raster, c.style);
    p.advance = p.glyph.advance * p.scale;
    if (i > 0) {
      // Pairs kern only within one run of the same face and size.
      const StyledChar& previous = layout.chars[i - 1];
      Placed& before = layout.placed[i - 1];
      if (previous.style == c.style && before.scale == p.scale && previous.size == c.size &&
          before.advance > 0) {
        // Kerning goes into the previous character's advance, so line widths, wrapping and pen
        // positions all pick it up without a separate term. The advance test above leaves out line
        // breaks and other characters with no width.
        before.advance += font.Kerning(previous.code, c.code, raster, c.style) * p.scale;
      }
    }
  }

  const float width = settings.generationExtents.x;
  const int count = static_cast<int>(layout.chars.size());
  auto close = [&](int start, int end) {
    Line line{start, end, 0, 0, 0};
    // Trailing spaces stay in the line but not in its width, so centred and right-aligned lines
    // are placed by their visible text.
    int visibleEnd = end;
    while (visibleEnd > start && IsSpace(layout.chars[visibleEnd - 1].code)) --visibleEnd;
    for (int i = start; i < visibleEnd; ++i) line.width += layout.placed[i].advance;
    // The tallest character sets the line's ascent and height, so mixed sizes share one baseline.
    for (int i = start; i < end; ++i) {
      line.ascent = std::max(line.ascent, layout.placed[i].ascent);
      line.lineHeight = std::max(line.lineHeight, layout.placed[i].lineHeight);
    }
    if (start == end) {
      // An empty line keeps the height of the character that ended it, else of the label.
      if (end < count) {
        line.ascent = layout.placed[end].ascent;
        line.lineHeight = layout.placed[end].lineHeight;
      } else {
        const int raster = Font::RasterSize(static_cast<float>(fontSize) * scaleFactor);
        const float scale = static_cast<float>(fontSize) / static_cast<float>(raster);
        const FontMetrics metrics = font.Metrics(raster, settings.fontStyle);
        line.ascent = metrics.ascent * scale;
        line.lineHeight = metrics.lineHeight * scale;
      }
    }
    layout.widest = std::max(layout.widest, line.width);
    layout.lines.push_back(line);
  };

  int start = 0;
  // Index just after the latest space on the current line, or -1 when there is none yet.
  int lastBreak = -1;
  float pen = 0;
  for (int i = 0; i < count; ++i) {
    const char32_t code = layout.chars[i].code;
    if (code == U'\n') {
      close(start, i);
      start = i + 1;
      lastBreak = -1;
      pen = 0;
      continue;
    }
    const float advance = layout.placed[i].advance;
    // The i > start test leaves at least one character on each line, so a rectangle narrower than
    // a glyph still makes progress. Spaces never cause a wrap; they hang past the edge. With width
    // 50 and advances of 10, "aaa bbb" overflows at its second b: the break falls at index 4, the
    // first line is 30 wide and the pen restarts at 10 for the b already passed.
    if (wrap && i > start && !IsSpace(code) && pen + advance > width + EPSILON) {
      int breakAt = lastBreak > start ? lastBreak : i;
      // Breaking at i right after a space is an ordinary wrap; only a break between two non-space
      // characters counts as a split word, which makes Fits refuse the size.
      if (breakAt == i && !IsSpace(layout.chars[i - 1].code)) layout.splitWord = true;
      close(start, breakAt);
      start = breakAt;
      lastBreak = -1;
      pen = 0;
      for (int k = start; k < i; ++k) pen += layout.placed[k].advance;
    }
    pen += advance;
    if (IsSpace(code)) lastBreak = i + 1;
  }
  // Runs even when nothing is left: empty text yields one line of the label's height, and a final
  // newline yields an empty last line.
  close(start, count);

  const float available = settings.generationExtents.y;
  float bottom = 0;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const Line& line = layout.lines[i];
    const float lineBottom = bottom + line.lineHeight;
    // Comparing with i stops the count at the first line that does not fit, so a smaller line
    // further down is never counted past a gap.
    if (lineBottom <= available + EPSILON && layout.fittingLines == static_cast<int>(i)) {
      ++layout.fittingLines;
    }
    layout.height = lineBottom;
    // Line spacing stretches the step between lines, not the last line itself. Three lines of 20
    // at spacing 1.5 end at 20, 50 and 80, so the height is 80.
    bottom += line.lineHeight * settings.lineSpacing;
  }
  return layout;
}

bool TextGenerator::Fits(const Layout& layout, const TextGenerationSettings& settings) {
  if (layout.splitWord) return false;
  if (layout.height > settings.generationExtents.y + EPSILON) return false;
  // Width is tested only in overflow mode; when wrapping, the line breaker has already dealt with
  // it.
  return settings.horizontalOverflow == HorizontalWrapMode::Wrap ||
         layout.widest <= settings.generationExtents.x + EPSILON;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
  quads.clear();
  lines.clear();
  characters.clear();
  texture.reset();
  fontSizeUsed = settings.fontSize;
  if (!settings.font) return false;
  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  // A full atlas clears itself mid-way at most once per pass; the second pass then fits.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Read before the size search, because the trial sizes request glyphs too. A change by the end
    // means that atlas places held in the layout may be stale, so it is not emitted.
    const uint64_t epoch = settings.font->AtlasEpoch();
    int size = settings.fontSize;
    if (settings.resizeTextForBestFit) {
      int low = std::max(1, settings.resizeTextMinSize);
      int high = std::max(low, settings.resizeTextMaxSize);
      size = low;
      // Binary search for the largest fitting size, assuming that whatever fits at one size fits
      // at smaller ones. From 10 to 40 it tries 25, then 33 if that fits, or 17 if not. When
      // nothing fits, size stays at the minimum.
      while (low <= high) {
        const int middle = (low + high) / 2;
        if (Fits(Measure(text, settings, middle, wrap), settings)) {
          size = middle;
          low = middle + 1;
        } else {
          high = middle - 1;
        }
      }
    }
    fontSizeUsed = size;
    // Measured afresh, since the last trial of the search may have been a size that failed.
    const Layout layout = Measure(text, settings, size, wrap);
    if (settings.font->AtlasEpoch() == epoch) {
      Emit(layout, settings);
      break;
    }
  }
  texture = settings.font->Texture();
  atlasVersion = settings.font->AtlasVersion();
  // The width divides both axes, which relies on a square atlas. Pixel 256 in an atlas of 1024
  // becomes 0.25.
  const float atlasSize = static_cast<float>(texture->Width());
  // Pixel places were kept in the quads' uvs until now: the atlas size is final only here.
  for (GlyphQuad& quad : quads) {
    quad.uvMin /= atlasSize;
    quad.uvMax /= atlasSize;
  }
  return true;
}

void TextGenerator::Emit(const Layout& layout, const TextGenerationSettings& settings) {
  quads.clear();
  lines.clear();
  characters.clear();
  const Vector2 extents = settings.generationExtents;
  // The pivot is the origin and y grows upwards. Extents of 200 by 100 with a centred pivot give
  // left -100 and top 50.
  const float left = -settings.pivot.x * extents.x;
  const float top = (1.0f - settings.pivot.y) * extents.y;
  const int shown = settings.verticalOverflow == VerticalWrapMode::Truncate
                        ? layout.fittingLines
                        : static_cast<int>(layout.lines.size());
  // Only the shown lines count, so truncated text is aligned by what remains visible.
  float blockHeight = 0;
  for (int i = 0; i < shown; ++i) {
    const Line& line = layout.lines[i];
    blockHeight += i + 1 < shown ? line.lineHeight * settings.lineSpacing : line.lineHeight;
  }
  float lineTop = top;
  switch (Row(settings.textAnchor)) {
    case 1:
      // With extents 100 high, a block of 60 and top at 50, the first line starts at 30. A block
      // taller than the extents makes the spare height negative and sticks out equally above and
      // below.
      lineTop = top - (extents.y - blockHeight) * 0.5f;
      break;
    case 2:
      lineTop = top - (extents.y - blockHeight);
      break;
    default:
      break;
  }
  for (int index = 0; index < shown; ++index) {
    const Line& line = layout.lines[index];
    float pen = left;
    switch (Column(settings.textAnchor)) {
      case 1:
        pen = left + (extents.x - line.width) * 0.5f;
        break;
      case 2:
        pen = left + extents.x - line.width;
        break;
      default:
        break;
    }
    const float baseline = lineTop - line.ascent;
    lines.push_back({line.start, lineTop, line.lineHeight, line.width});
    // The newline belongs to no line, yet it gets a character entry here. This keeps characters in
    // step with the parsed text, so startCharIdx can index it directly.
    const bool hardBreak =
        line.end < static_cast<int>(layout.chars.size()) && layout.chars[line.end].code == U'\n';
    const int last = hardBreak ? line.end + 1 : line.end;
    for (int i = line.start; i < last; ++i) {
      const Placed& p = layout.placed[i];
      characters.push_back({Vector2(pen, baseline), p.advance, index});
      const GlyphInfo& g = p.glyph;
      // Characters without an image, such as spaces, add no quad but still move the pen.
      if (g.width > 0 && g.height > 0) {
        GlyphQuad quad;
        // bearingY reaches from the baseline up to the glyph's top, so subtracting the height
        // gives its bottom. Bearing 10 and height 12 at scale 0.5 put the bottom 1 unit below the
        // baseline.
        quad.min =
            Vector2(pen + g.bearingX * p.scale, baseline + (g.bearingY - g.height) * p.scale);
        quad.max = quad.min + Vector2(g.width, g.height) * p.scale;
        quad.uvMin = Vector2(g.atlasX, g.atlasY);
        quad.uvMax = Vector2(g.atlasX + g.width, g.atlasY + g.height);
        quad.color = Color32::FromColor(layout.chars[i].color);
        quads.push_back(quad);
      }
      pen += p.advance;
    }
    lineTop -= line.lineHeight * settings.lineSpacing;
  }
}

float TextGenerator::GetPreferredWidth(std::string_view text,
                                       const TextGenerationSettings& settings) {
  if (!settings.font) return 0;
  return Measure(text, settings, settings.fontSize, false).widest;
}

float TextGenerator::GetPreferredHeight(std::string_view text,
                                        const TextGenerationSettings& settings) {
  if (!settings.font) return 0;
  // The result depends on generationExtents.x when wrapping, so the width must be settled before
  // the height is asked for. Best fit is ignored.
  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  return Measure(text, settings, settings.fontSize, wrap).height;
}

}  // namespace engine
