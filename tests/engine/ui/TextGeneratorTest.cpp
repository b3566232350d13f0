/*
 * Checks how TextGenerator measures text and turns it into lines, characters and quads. The
 * fixture shares one settings object, which tests edit step by step, so each expectation depends
 * on the edits above it. Width and Height measure through static calls with the settings of that
 * moment, and many expected values are built from them instead of fixed numbers. Lines, Characters
 * and Quads describe the last Populate, so LineTexts and QuadBounds must follow one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/TextGenerator.h"

namespace engine {
namespace {

class TextLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.font = Font::Default();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // font.
    ASSERT_NE(settings.font, nullptr);
    settings.fontSize = 20;
    settings.generationExtents = Vector2(400, 200);
    // A centre pivot puts the 400 x 200 rectangle from (-200, -100) to (200, 100).
    settings.pivot = Vector2(0.5f, 0.5f);
  }

  // Reads the settings at the time of the call. Take a reference width before changing the font
  // size, scale or markup switch it is to be compared with.
  float Width(const std::string& text) { return TextGenerator::GetPreferredWidth(text, settings); }
  float Height(const std::string& text) {
    return TextGenerator::GetPreferredHeight(text, settings);
  }
  float LineHeight() { return Height("x"); }

  // Text of each generated line, from the visible characters.
  std::vector<std::string> LineTexts(const std::string& text) {
    // Line starts count visible code points, not bytes, so tags are stripped and the text decoded
    // before cutting. The argument must be the text last given to Populate.
    const std::u32string chars = TextMarkup::DecodeUtf8(TextMarkup::Strip(text));
    std::vector<std::string> out;
    const auto& lines = generator.Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
      const size_t start = static_cast<size_t>(lines[i].startCharIdx);
      // A line runs to the start of the next one, and the last to the end of the characters. With
      // starts 0, 8 and 14, "one two three four" gives "one two ", "three " and "four", and the
      // loop below trims the space or newline left at each end.
      const size_t end = i + 1 < lines.size() ? static_cast<size_t>(lines[i + 1].startCharIdx)
                                              : generator.Characters().size();
      std::u32string line = chars.substr(start, end - start);
      while (!line.empty() && (line.back() == U' ' || line.back() == U'\n')) line.pop_back();
      out.push_back(TextMarkup::EncodeUtf8(line));
    }
    return out;
  }

  Rect QuadBounds() const {
    // Starts inside out so that the first quad replaces both corners. With no quads the bounds
    // stay inverted, so callers need text that draws something.
    Vector2 lo(1e9f), hi(-1e9f);
    for (const GlyphQuad& q : generator.Quads()) {
      lo = glm::min(lo, q.min);
      hi = glm::max(hi, q.max);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  }

  TextGenerationSettings settings;
  TextGenerator generator;
};

TEST_F(TextLayout, MeasuresWidthAndHeight) {
  const float two = Width("ab");
  EXPECT_GT(two, 15);
  // Both "ab" pairs advance alike, so four letters are twice as wide as two. With line breaks the
  // widest line counts, which is again "abab".
  EXPECT_NEAR(Width("abab"), 2 * two, 0.01f);
  EXPECT_NEAR(Width("ab\nabab\nab"), 2 * two, 0.01f);
  // Trailing spaces hang past the line end.
  EXPECT_NEAR(Width("ab   "), two, 0.01f);
  EXPECT_EQ(Width(""), 0);
  // Kerned pairs sit closer than their letters apart, but not across a change of style.
  EXPECT_LT(Width("AV"), Width("A") + Width("V") - 0.5f);
  // The empty bold pairs leave A and V in the same style, so the kerning stays. A bold V on the
  // next line breaks the pair, and the widths simply add up.
  EXPECT_NEAR(Width("<b></b>A<b></b>V"), Width("AV"), 0.01f);
  EXPECT_NEAR(Width("A<b>V</b>"), Width("A") + Width("<b>V</b>"), 0.01f);

  const float line = LineHeight();
  EXPECT_NEAR(line, 20 * 1.164f, 1);
  EXPECT_NEAR(Height("a\nb\nc"), 3 * line, 0.01f);
  EXPECT_NEAR(Height("a\n\nc"), 3 * line, 0.01f);
  // At spacing 2 the first line advances two line heights and the last still counts one, which
  // makes three.
  settings.lineSpacing = 2;
  EXPECT_NEAR(Height("a\nb"), 3 * line, 0.01f);  // spacing widens the gaps, not the last line

  settings.fontSize = 40;
  // Twice the font size doubles "abab", itself 2 * two. The tolerance is wider here because glyph
  // widths need not scale exactly.
  EXPECT_NEAR(Width("abab"), 4 * two, 2);
  settings.fontSize = 20;
  // The same size in canvas units whatever the screen's pixel density.
  settings.scaleFactor = 3;
  EXPECT_NEAR(Width("abab"), 2 * two, 1.5f);
}

TEST_F(TextLayout, MarkupChangesMeasurementOnlyWhenOn) {
  const float plain = Width("Name");
  EXPECT_NEAR(Width("<size=50%>Name</size>"), plain / 2, 1);
  EXPECT_GT(Width("<b>Name</b>"), plain);
  EXPECT_NEAR(Width("<color=red>Name</color>"), plain, 0.01f);
  settings.richText = false;
  // With markup off the 19 characters of the two tags are measured as letters beside the four of
  // "Name".
  EXPECT_GT(Width("<color=red>Name</color>"), 3 * plain);
  EXPECT_NEAR(Height("<size=40>x</size>"), LineHeight(), 0.01f);
  settings.richText = true;
  EXPECT_NEAR(Height("<size=40>x</size>"), 2 * LineHeight(), 1);
}

TEST_F(TextLayout, WrapsAtSpacesAndSplitsOnlyOverlongWords) {
  const std::string text = "one two three four";
  // One unit of slack lets "one two" fit despite rounding, while "one two three" stays too wide.
  settings.generationExtents.x = Width("one two") + 1;
  ASSERT_TRUE(generator.Populate(text, settings));
  EXPECT_EQ(LineTexts(text), (std::vector<std::string>{"one two", "three", "four"}));
  for (const TextLineInfo& line : generator.Lines()) {
    EXPECT_LE(line.width, settings.generationExtents.x);
  }

  // A word wider than the line has no space to break at, so it is cut after as many letters as
  // fit: 3, 3 and 2.
  settings.generationExtents.x = Width("abc") + 1;
  ASSERT_TRUE(generator.Populate("abcdefgh", settings));
  EXPECT_EQ(LineTexts("abcdefgh"), (std::vector<std::string>{"abc", "def", "gh"}));

  // The extents still hold the width of "abc", so one unbroken line has to stick out of them.
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  ASSERT_TRUE(generator.Populate(text, settings));
  EXPECT_EQ(LineTexts(text), (std::vector<std::string>{text}));
  EXPECT_GT(QuadBounds().width, settings.generationExtents.x);
}

TEST_F(TextLayout, AlignsInsideTheRectangleAroundThePivot) {
  settings.pivot = Vector2(0, 1);  // rectangle from (0, -200) to (400, 0)
  const float width = Width("Hello");
  const float height = LineHeight();
  struct Case {
    TextAnchor anchor;
    float left;
    float top;
  };
  // Y grows upwards, so tops are zero or negative. Middle rows split the free height, 200 -
  // height, evenly above and below the line; lower rows put the top one line height above the
  // bottom edge at -200.
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0},
      {TextAnchor::UpperCenter, (400 - width) / 2, 0},
      {TextAnchor::UpperRight, 400 - width, 0},
      {TextAnchor::MiddleLeft, 0, -(200 - height) / 2},
      {TextAnchor::MiddleCenter, (400 - width) / 2, -(200 - height) / 2},
      {TextAnchor::MiddleRight, 400 - width, -(200 - height) / 2},
      {TextAnchor::LowerLeft, 0, -200 + height},
      {TextAnchor::LowerCenter, (400 - width) / 2, -200 + height},
      {TextAnchor::LowerRight, 400 - width, -200 + height},
  };
  for (const Case& c : cases) {
    // Names the anchor in a failure message, since all nine cases share the same assertions.
    SCOPED_TRACE(static_cast<int>(c.anchor));
    settings.textAnchor = c.anchor;
    ASSERT_TRUE(generator.Populate("Hello", settings));
    ASSERT_EQ(generator.Lines().size(), 1u);
    EXPECT_NEAR(generator.Characters()[0].cursorPos.x, c.left, 0.01f);
    EXPECT_NEAR(generator.Lines()[0].top, c.top, 0.01f);
    // The ink sits inside the line box.
    const Rect ink = QuadBounds();
    EXPECT_GE(ink.XMin(), c.left - 0.5f);
    EXPECT_LE(ink.XMax(), c.left + width + 0.5f);
    EXPECT_LE(ink.YMax(), c.top + 0.5f);
    EXPECT_GE(ink.YMin(), c.top - height - 0.5f);
  }
  // The centre pivot puts the same box around the origin.
  settings.pivot = Vector2(0.5f, 0.5f);
  settings.textAnchor = TextAnchor::MiddleCenter;
  ASSERT_TRUE(generator.Populate("Hello", settings));
  EXPECT_NEAR(generator.Characters()[0].cursorPos.x, -width / 2, 0.01f);
  EXPECT_NEAR(generator.Lines()[0].top, height / 2, 0.01f);
}

TEST_F(TextLayout, TruncatesLinesThatDoNotFitUnlessOverflowing) {
  // Two lines end at 2.0 line heights and the third would end at 3.0, past the limit of 2.5, so it
  // is dropped whole.
  settings.generationExtents.y = LineHeight() * 2.5f;
  ASSERT_TRUE(generator.Populate("a\nb\nc", settings));
  EXPECT_EQ(generator.Lines().size(), 2u);
  // Newlines are characters but make no quads, so the two lines left give one quad each.
  EXPECT_EQ(generator.Quads().size(), 2u);
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  ASSERT_TRUE(generator.Populate("a\nb\nc", settings));
  EXPECT_EQ(generator.Lines().size(), 3u);
  EXPECT_EQ(generator.Quads().size(), 3u);
  // Not even one line fits: nothing shows.
  settings.verticalOverflow = VerticalWrapMode::Truncate;
  settings.generationExtents.y = LineHeight() / 2;
  // Truncating everything still counts as success: Populate returns true with no quads.
  ASSERT_TRUE(generator.Populate("a", settings));
  EXPECT_TRUE(generator.Quads().empty());
}

TEST_F(TextLayout, BestFitPicksTheLargestSizeThatFits) {
  const std::string text = "The quick brown fox jumps over the lazy dog";
  settings.resizeTextForBestFit = true;
  settings.resizeTextMinSize = 8;
  settings.resizeTextMaxSize = 80;
  settings.generationExtents = Vector2(300, 100);
  ASSERT_TRUE(generator.Populate(text, settings));
  const int used = generator.FontSizeUsedForBestFit();
  EXPECT_GT(used, 8);
  EXPECT_LT(used, 80);
  settings.fontSize = used;
  // Best fit is still switched on, so this relies on the preferred height being measured at
  // fontSize. It must also wrap at the 300 unit width: a single line at size 80 is about 93 high
  // and could never exceed 100.
  EXPECT_LE(Height(text), 100);
  settings.fontSize = used + 1;
  EXPECT_GT(Height(text), 100);
  // Back at 20, best fit still reaches 80 below, so fontSize is no upper limit for it.
  settings.fontSize = 20;

  ASSERT_TRUE(generator.Populate("Hi", settings));
  EXPECT_EQ(generator.FontSizeUsedForBestFit(), 80);  // fits at the largest size
  settings.generationExtents = Vector2(5, 5);
  // When no size fits, the smallest allowed one is used and Populate still succeeds.
  ASSERT_TRUE(generator.Populate(text, settings));
  EXPECT_EQ(generator.FontSizeUsedForBestFit(), 8);
}

TEST_F(TextLayout, QuadsCarryColourAndPointAtTheirGlyphs) {
  settings.color = Color(0, 1, 0, 0.5f);
  ASSERT_TRUE(generator.Populate("a<color=#FF0000>b</color> c", settings));
  ASSERT_EQ(generator.Quads().size(), 3u);
  // Alpha 0.5 becomes 127.5 of 255 and rounds to 128. The colour tag on "b" replaces the green but
  // keeps this alpha.
  EXPECT_EQ(generator.Quads()[0].color, Color32(0, 255, 0, 128));
  EXPECT_EQ(generator.Quads()[1].color, Color32(255, 0, 0, 128));
  ASSERT_NE(generator.Texture(), nullptr);
  const Texture2D& atlas = *generator.Texture();
  for (const GlyphQuad& q : generator.Quads()) {
    EXPECT_GE(q.uvMin.x, 0);
    EXPECT_LE(q.uvMax.y, 1);
    EXPECT_LT(q.uvMin.x, q.uvMax.x);
    EXPECT_LT(q.uvMin.y, q.uvMax.y);
    // Some ink in the rectangle the quad samples.
    int alpha = 0;
    for (int y = static_cast<int>(q.uvMin.y * atlas.Height());
         y < static_cast<int>(q.uvMax.y * atlas.Height()); ++y) {
      for (int x = static_cast<int>(q.uvMin.x * atlas.Width());
           x < static_cast<int>(q.uvMax.x * atlas.Width()); ++x) {
        alpha += atlas.GetPixel(x, y).a;
      }
    }
    // Asks for more alpha than five opaque pixels hold, so a quad pointing at an empty part of the
    // atlas fails.
    EXPECT_GT(alpha, 255 * 5);
    // Quad size in canvas units matches the sampled pixels at scale 1.
    EXPECT_NEAR((q.uvMax.x - q.uvMin.x) * atlas.Width(), q.max.x - q.min.x, 0.01f);
  }
  // Dense screens rasterise larger glyphs for the same canvas size.
  settings.scaleFactor = 2;
  // A second generator keeps the quads made at scale 1 for the comparison at the end.
  TextGenerator sharp;
  ASSERT_TRUE(sharp.Populate("a<color=#FF0000>b</color> c", settings));
  const GlyphQuad& q = sharp.Quads()[0];
  // At scale 2 each canvas unit samples two atlas pixels, while the quad keeps its canvas size to
  // within a unit.
  EXPECT_NEAR((q.uvMax.x - q.uvMin.x) * sharp.Texture()->Width(), 2 * (q.max.x - q.min.x), 0.01f);
  EXPECT_NEAR(q.max.x - q.min.x, generator.Quads()[0].max.x - generator.Quads()[0].min.x, 1);
}

TEST_F(TextLayout, NoFontGeneratesNothing) {
  settings.font = nullptr;
  // A missing font is reported through the return value, and measuring without one gives zero.
  EXPECT_FALSE(generator.Populate("abc", settings));
  EXPECT_TRUE(generator.Quads().empty());
  EXPECT_EQ(TextGenerator::GetPreferredWidth("abc", settings), 0);
}

}  // namespace
}  // namespace engine
