/*
 * Checks Color and Color32 against each other and against known values, covering hex text, byte
 * channels, arithmetic and hue-saturation-value conversion. Float channels may leave the 0 to 1
 * range during arithmetic, and clamping happens on the way to bytes or hex. Several tests go there
 * and back, so an error in one direction shows unless the other cancels it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {
namespace {

TEST(Color, ParsesTheFourHexForms) {
  struct Case {
    const char* text;
    Color32 expected;
  };
  // Three and four digit forms double each digit: "#0f08" reads as 00 FF 00 88, which is 0, 255,
  // 0, 136. Forms without alpha get 255. Digits of either case are accepted.
  const Case cases[] = {{"#FFF", {255, 255, 255, 255}},    {"#0f08", {0, 255, 0, 136}},
                        {"#FF8000", {255, 128, 0, 255}},   {"#ff800080", {255, 128, 0, 128}},
                        {"#AbCdEf", {171, 205, 239, 255}}, {"#12345678", {18, 52, 86, 120}},
                        {"#000", {0, 0, 0, 255}},          {"#a1b2", {170, 17, 187, 34}}};
  for (const Case& c : cases) {
    std::optional<Color> color = Color::TryParseHex(c.text);
    ASSERT_TRUE(color.has_value()) << c.text;
    EXPECT_EQ(*color, c.expected.ToColor()) << c.text;
  }
}

TEST(Color, RejectsMalformedHex) {
  // Only 3, 4, 6 or 8 hex digits after a single '#' are accepted. "#-12", "#0x1234" and "#FF FF
  // FF" have a permitted count of characters, so each character must be checked; a number parser
  // that takes signs or prefixes could let some through.
  const char* bad[] = {"",       "#",        "FFF",        "FFFFFF",  "#F",        "#FF",
                       "#FFFFF", "#FFFFFFF", "#FFFFFFFFF", "#GGG",    "#12345z",   "##FFF",
                       " #FFF",  "#FFF ",    "#-12",       "#0x1234", "#FF FF FF", "#ffffff\n"};
  for (const char* text : bad) EXPECT_FALSE(Color::TryParseHex(text).has_value()) << text;
}

TEST(Color, HexTextRoundTripsEveryByte) {
  static constexpr char DIGITS[] = "0123456789ABCDEF";
  for (int value = 0; value < 256; ++value) {
    std::string pair{DIGITS[value >> 4], DIGITS[value & 0xF]};
    // Green is fixed at 00 so that a swapped channel shows. For value 0xAB the text is "AB00ABAB",
    // and ToHexRGB must give its first six digits. Output is upper case.
    std::string rgba = pair + "00" + pair + pair;
    std::optional<Color> color = Color::TryParseHex("#" + rgba);
    ASSERT_TRUE(color.has_value());
    EXPECT_EQ(Color::ToHexRGBA(*color), rgba);
    EXPECT_EQ(Color::ToHexRGB(*color), rgba.substr(0, 6));
  }
  // 0.5 * 255 = 127.5 rounds to 128, or 80 in hex, and 0.25 * 255 = 63.75 rounds to 64, or 40.
  EXPECT_EQ(Color::ToHexRGB(Color(1, 0.5f, 0.25f)), "FF8040");
  EXPECT_EQ(Color::ToHexRGBA(Color(2, -1, 0, 0.5f)), "FF000080");
}

TEST(Color, ByteConversionRoundsAndClamps) {
  struct Case {
    float channel;
    uint8_t byte;
  };
  // 1.6 / 255 must become 2, which truncation would turn into 1. NaN needs its own handling,
  // because converting it to an integer is undefined in C++; the expected byte is 0.
  const Case cases[] = {{0.0f, 0},          {1.0f, 255},        {-0.5f, 0},
                        {7.0f, 255},        {0.5f, 128},        {0.25f, 64},
                        {1.4f / 255.0f, 1}, {1.6f / 255.0f, 2}, {std::nanf(""), 0}};
  for (const Case& c : cases) {
    Color32 byte = Color32::FromColor(Color(c.channel, 0, 0, 1));
    EXPECT_EQ(byte.r, c.byte) << c.channel;
  }
  // Each byte must survive the trip through float unchanged. Red rises while blue falls, so mixing
  // up the two would fail.
  for (int value = 0; value < 256; ++value) {
    Color32 original(static_cast<uint8_t>(value), 0, static_cast<uint8_t>(255 - value), 7);
    EXPECT_EQ(Color32::FromColor(original.ToColor()), original);
  }
  EXPECT_EQ(Color32(51, 102, 0, 255).ToColor(), Color(0.2f, 0.4f, 0, 1));
}

TEST(Color, ArithmeticAndLerp) {
  Color a(0.2f, 0.4f, 0.6f, 1.0f);
  Color b(0.4f, 0.2f, 0.0f, 0.5f);
  // Alpha takes part like the other channels and nothing is clamped: 1.0 + 0.5 stays 1.5.
  EXPECT_EQ(a + b, Color(0.2f + 0.4f, 0.4f + 0.2f, 0.6f, 1.5f));
  EXPECT_EQ(a - b, Color(0.2f - 0.4f, 0.4f - 0.2f, 0.6f, 0.5f));
  EXPECT_EQ(a * b, Color(0.2f * 0.4f, 0.4f * 0.2f, 0.0f, 0.5f));
  EXPECT_EQ(a * 2.0f, 2.0f * a);
  EXPECT_EQ(a * 2.0f, Color(0.4f, 0.8f, 1.2f, 2.0f));
  EXPECT_EQ(a / 2.0f, Color(0.1f, 0.2f, 0.3f, 0.5f));
  EXPECT_EQ(Color::Lerp(Color::BLACK, Color::WHITE, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  // Lerp limits the factor to 1 and stops at white, while LerpUnclamped carries on past the end
  // colour, alpha included.
  EXPECT_EQ(Color::Lerp(Color::BLACK, Color::WHITE, 3.0f), Color::WHITE);
  EXPECT_EQ(Color::LerpUnclamped(Color::CLEAR, Color::RED, 2.0f), Color(2, 0, 0, 2));
  EXPECT_EQ(Color(), Color::CLEAR);
  EXPECT_EQ(Color(1, 1, 1).a, 1.0f);
}

TEST(Color, ConvertsToAndFromHueSaturationValue) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // Hue is a fraction of a full turn. For (0.2, 0.6, 0.4) the largest channel is 0.6 and the
  // spread 0.4, so s = 0.4 / 0.6 and h = (2 + (0.4 - 0.2) / 0.4) / 6 = 2.5 / 6. Greys have no
  // spread and black has no value to divide by, so hue, and saturation too, are 0.
  const Case cases[] = {{{1, 0, 0, 1}, 0, 1, 1},
                        {{0, 1, 0, 1}, 1.0f / 3, 1, 1},
                        {{0, 0, 1, 1}, 2.0f / 3, 1, 1},
                        {{1, 0, 1, 1}, 5.0f / 6, 1, 1},
                        {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},
                        {{0, 0, 0, 1}, 0, 0, 0},
                        {{0.2f, 0.6f, 0.4f, 1}, 2.5f / 6, 2.0f / 3, 0.6f}};
  for (const Case& c : cases) {
    // Starting at -1, outside the expected range, exposes an output that was left unwritten.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5) << Color::ToHexRGB(c.rgb);
    EXPECT_NEAR(s, c.s, 1e-5) << Color::ToHexRGB(c.rgb);
    EXPECT_NEAR(v, c.v, 1e-5) << Color::ToHexRGB(c.rgb);
    const Color back = Color::HSVToRGB(h, s, v);
    EXPECT_NEAR(back.r, c.rgb.r, 1e-5) << Color::ToHexRGB(c.rgb);
    EXPECT_NEAR(back.g, c.rgb.g, 1e-5) << Color::ToHexRGB(c.rgb);
    EXPECT_NEAR(back.b, c.rgb.b, 1e-5) << Color::ToHexRGB(c.rgb);
  }
  // A value above 1 glows past white; a hue past 1 wraps round.
  EXPECT_EQ(Color::HSVToRGB(0, 0.5f, 2), Color(2, 1, 1));
  const Color wrapped = Color::HSVToRGB(1 + 1.0f / 3, 1, 1);
  EXPECT_NEAR(wrapped.g, 1, 1e-5);
  EXPECT_NEAR(wrapped.r, 0, 1e-5);
}

}  // namespace
}  // namespace engine
