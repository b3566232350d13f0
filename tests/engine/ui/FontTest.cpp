/*
 * Checks how a font turns a character, size and style into a glyph placed in an atlas texture, and
 * what happens when a font file cannot be loaded. A glyph carries its place in the atlas along
 * with its metrics, so the tests read the pixels back through that place to see whether the right
 * bitmap is there. Asking for more glyphs can make the atlas grow, which replaces the texture but
 * must leave earlier places valid.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/LogCapture.h"
#include "engine/ui/Font.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Adds up the opacity in the glyph's rectangle, which serves as a simple fingerprint of its
// bitmap. A fully opaque pixel counts 255, so 255 * 100 stands for a hundred of them.
int AlphaSum(const Texture2D& atlas, const GlyphInfo& glyph) {
  int sum = 0;
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x)
      sum += atlas.GetPixel(glyph.atlasX + x, glyph.atlasY + y).a;
  }
  return sum;
}

TEST(Font, DefaultFamilyHasMetricsAndGlyphs) {
  auto font = Font::Default();
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->Name(), "DejaVu Sans");
  const FontMetrics m = font->Metrics(40, FontStyle::Normal);
  EXPECT_GT(m.ascent, 30);
  EXPECT_GT(m.descent, 5);
  EXPECT_GE(m.lineHeight, m.ascent + m.descent - 1);
  // Metrics scale with the size.
  EXPECT_NEAR(font->Metrics(80, FontStyle::Normal).lineHeight, 2 * m.lineHeight, 2);

  const GlyphInfo a = font->Glyph(U'A', 40, FontStyle::Normal);
  EXPECT_GT(a.width, 20);
  EXPECT_GT(a.height, 25);
  EXPECT_GT(a.advance, 20);
  EXPECT_NEAR(a.bearingY, a.height, 2);  // 'A' stands on the baseline
  EXPECT_GT(AlphaSum(*font->Texture(), a), 255 * 100);

  // A repeated request must return the place already in the atlas instead of adding the glyph
  // again.
  const GlyphInfo again = font->Glyph(U'A', 40, FontStyle::Normal);
  EXPECT_EQ(again.atlasX, a.atlasX);
  EXPECT_EQ(again.atlasY, a.atlasY);
  const GlyphInfo bold = font->Glyph(U'A', 40, FontStyle::Bold);
  EXPECT_GT(bold.advance, a.advance);

  // A space advances without a bitmap; 'g' hangs below the baseline.
  const GlyphInfo space = font->Glyph(U' ', 40, FontStyle::Normal);
  EXPECT_EQ(space.width, 0);
  EXPECT_GT(space.advance, 5);
  const GlyphInfo g = font->Glyph(U'g', 40, FontStyle::Normal);
  // The top edge above the baseline minus the height gives the bottom edge, so this asks for more
  // than 5 pixels below the line.
  EXPECT_LT(g.bearingY - g.height, -5);
}

TEST(Font, GlyphsKeepTheirPixelsWhenTheAtlasGrows) {
  auto font = Font::Load(Font::DEFAULT_REGULAR);
  ASSERT_NE(font, nullptr);
  const GlyphInfo first = font->Glyph(U'Q', 60, FontStyle::Normal);
  const int firstAlpha = AlphaSum(*font->Texture(), first);
  // Keeps hold of the texture from before the growth, so that both can be read at the end.
  const auto before = font->Texture();
  const uint64_t version = font->AtlasVersion();
  const uint64_t epoch = font->AtlasEpoch();
  int changes = 0;
  font->AtlasChanged().Add([&] { ++changes; });

  std::set<std::pair<int, int>> places;
  // 58 characters at two large sizes give up to 116 new glyphs, enough to force the atlas to grow.
  for (char32_t c = U'A'; c <= U'z'; ++c) {
    for (int size : {120, 160}) {
      const GlyphInfo glyph = font->Glyph(c, size, FontStyle::Normal);
      if (glyph.width > 0) {
        // The insertion fails on a duplicate, so two glyphs placed at the same corner are caught.
        EXPECT_TRUE(places.insert({glyph.atlasX, glyph.atlasY}).second);
      }
    }
  }
  ASSERT_GT(changes, 0);
  EXPECT_GT(font->AtlasVersion(), version);
  EXPECT_GT(font->Texture()->Width(), before->Width());
  EXPECT_EQ(font->AtlasEpoch(), epoch);  // grown, never cleared
  const GlyphInfo moved = font->Glyph(U'Q', 60, FontStyle::Normal);
  EXPECT_EQ(moved.atlasX, first.atlasX);
  EXPECT_EQ(AlphaSum(*font->Texture(), moved), firstAlpha);
  // Text generated against the old texture still finds its glyph there.
  EXPECT_EQ(AlphaSum(*before, first), firstAlpha);
}

TEST(Font, BoldIsSynthesisedWithoutABoldFace) {
  // No bold file is passed, so the bold style has to be made from the regular face.
  auto font = Font::Load(Font::DEFAULT_REGULAR);
  ASSERT_NE(font, nullptr);
  const GlyphInfo regular = font->Glyph(U'l', 40, FontStyle::Normal);
  const GlyphInfo bold = font->Glyph(U'l', 40, FontStyle::Bold);
  EXPECT_GT(bold.width, regular.width);
}

TEST(Font, MissingOrCorruptFilesFailWithTheirName) {
  testing::TempFolder folder;
  folder.Write("broken.ttf", "not a font at all");
  struct Case {
    std::filesystem::path regular;
    std::filesystem::path bold;
    const char* message;
  };
  // In the third case the regular face is fine, yet a missing bold file still makes the whole load
  // return null.
  const Case cases[] = {
      {folder.Path() / "absent.ttf", {}, "file not found"},
      {folder.Path() / "broken.ttf", {}, "not a readable font file"},
      {Font::DEFAULT_REGULAR, folder.Path() / "absent-bold.ttf", "absent-bold.ttf"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(Font::Load(c.regular, c.bold), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.message;
  }
}

}  // namespace
}  // namespace engine
