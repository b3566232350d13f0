/*
 * Checks how TextMarkup turns tagged UTF-8 text into styled characters, strips tags and converts
 * to and from code points. Parse results are flattened by Visible and Styles into plain strings,
 * so that a table row can state the text and the style of each character side by side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextMarkup.h"

namespace engine {
namespace {

std::string Visible(const std::vector<StyledChar>& chars) {
  std::u32string text;
  for (const StyledChar& c : chars) text.push_back(c.code);
  return TextMarkup::EncodeUtf8(text);
}

// Style of each visible character: 'b' bold, 'n' normal.
std::string Styles(const std::vector<StyledChar>& chars) {
  // Writes one letter per code point, not per byte: the accented three-letter word in the table
  // takes five bytes but expects "bbb".
  std::string out;
  for (const StyledChar& c : chars) out.push_back(c.style == FontStyle::Bold ? 'b' : 'n');
  return out;
}

struct MarkupCase {
  const char* input;
  const char* visible;
  const char* styles;
};

TEST(TextMarkup, TagsApplyOrStayAsWritten) {
  // Tag names ignore case, and a tag left open applies to the end. A closing tag ends just the
  // innermost open one, so y in the nested row stays bold. Unknown tags, bad values and closing
  // tags with nothing open remain visible text.
  const MarkupCase cases[] = {
      {"<b>Hi</b> you", "Hi you", "bbnnnn"},
      {"<B>x</B>", "x", "b"},
      {"<b>open to the end", "open to the end", "bbbbbbbbbbbbbbb"},
      {"<b><b>x</b>y</b>z", "xyz", "bbn"},
      {"</b>x", "</b>x", "nnnnn"},
      {"<i>x</i>", "<i>x</i>", "nnnnnnnn"},
      {"a < b > c", "a < b > c", "nnnnnnnnn"},
      {"a<", "a<", "nn"},
      {"<size=abc>x", "<size=abc>x", "nnnnnnnnnnn"},
      {"<size=-5>x", "<size=-5>x", "nnnnnnnnnn"},
      {"<color=#GG0000>x", "<color=#GG0000>x", "nnnnnnnnnnnnnnnn"},
      {"<color=nosuch>x", "<color=nosuch>x", "nnnnnnnnnnnnnnn"},
      {"</color></size>", "</color></size>", "nnnnnnnnnnnnnnn"},
      {"<b>\xC3\xA9t\xC3\xA9</b>", "\xC3\xA9t\xC3\xA9", "bbb"},
  };
  for (const MarkupCase& c : cases) {
    SCOPED_TRACE(c.input);
    const auto chars = TextMarkup::Parse(c.input, 40, FontStyle::Normal, Color::WHITE, true);
    EXPECT_EQ(Visible(chars), c.visible);
    EXPECT_EQ(Styles(chars), c.styles);
  }
}

TEST(TextMarkup, OffShowsEveryCharacterAsWritten) {
  const char* name = "<b>Bob</b><color=red>!</color>";
  const auto chars = TextMarkup::Parse(name, 40, FontStyle::Normal, Color::WHITE, false);
  EXPECT_EQ(Visible(chars), name);
  for (const StyledChar& c : chars) {
    EXPECT_EQ(c.style, FontStyle::Normal);
    EXPECT_EQ(c.size, 40);
    EXPECT_EQ(c.color, Color::WHITE);
  }
}

TEST(TextMarkup, SizesAreAbsoluteOrPercentOfTheEnclosingSize) {
  const auto chars = TextMarkup::Parse("a<size=60%>b<size=50%>c</size>d</size><size=12>e</size>f",
                                       50, FontStyle::Normal, Color::WHITE, true);
  ASSERT_EQ(Visible(chars), "abcdef");
  // 60% of 50 is 30, and 50% of that is 15. Each closing tag returns to the size around it, and
  // the plain 12 ignores the 50.
  const float expected[] = {50, 30, 15, 30, 12, 50};
  for (size_t i = 0; i < chars.size(); ++i) EXPECT_FLOAT_EQ(chars[i].size, expected[i]) << i;
}

TEST(TextMarkup, ColoursReplaceRgbAndScaleByTheLabelAlpha) {
  const Color label(0.2f, 0.4f, 0.6f, 0.5f);
  const auto chars = TextMarkup::Parse("<color=#FF000080>r<color=cyan>c</color></color>n", 20,
                                       FontStyle::Bold, label, true);
  ASSERT_EQ(Visible(chars), "rcn");
  EXPECT_NEAR(chars[0].color.r, 1, 1e-6);
  EXPECT_NEAR(chars[0].color.g, 0, 1e-6);
  // Hex 80 is 128, so the alpha is 0.5 * 128 / 255, about 0.25.
  EXPECT_NEAR(chars[0].color.a, 0.5f * 128 / 255.0f, 1e-6);
  // The inner colour is scaled by the label's alpha alone. Were the outer tag's alpha inherited,
  // this would be about 0.25 too.
  EXPECT_EQ(chars[1].color, Color(0, 1, 1, 0.5f));
  EXPECT_EQ(chars[2].color, label);
  EXPECT_EQ(chars[2].style, FontStyle::Bold);
  EXPECT_EQ(TextMarkup::Parse("<color=\"red\">x", 20, FontStyle::Normal, label, true)[0].color,
            Color(1, 0, 0, 0.5f));
}

TEST(TextMarkup, StripLeavesWhatThePlayerSees) {
  EXPECT_EQ(TextMarkup::Strip("+12<size=28%>.50</size>"), "+12.50");
  // The space inside the tags belongs to the text and is kept.
  EXPECT_EQ(TextMarkup::Strip("<b><color=red> (CONFLICT)</color></b>"), " (CONFLICT)");
}

TEST(TextMarkup, Utf8DecodesAndReplacesBrokenBytes) {
  EXPECT_EQ(TextMarkup::DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x99\x82"),
            std::u32string(U"a\u00E9\u20AC\U0001F642"));
  // A lone continuation byte, a truncated sequence, an over-long form and a surrogate.
  EXPECT_EQ(TextMarkup::DecodeUtf8("\x80z\xE2\x82"), std::u32string(U"\uFFFDz\uFFFD\uFFFD"));
  // A refused sequence yields one replacement character for each of its bytes: two here, three for
  // the surrogate below.
  EXPECT_EQ(TextMarkup::DecodeUtf8("\xC0\xAF"), std::u32string(U"\uFFFD\uFFFD"));
  EXPECT_EQ(TextMarkup::DecodeUtf8("\xED\xA0\x80"), std::u32string(U"\uFFFD\uFFFD\uFFFD"));
  // Covers encoded lengths of one, two, three and four bytes.
  const std::u32string round = U"x\u00E9\u20AC\U0001F642";
  EXPECT_EQ(TextMarkup::DecodeUtf8(TextMarkup::EncodeUtf8(round)), round);
}

}  // namespace
}  // namespace engine
