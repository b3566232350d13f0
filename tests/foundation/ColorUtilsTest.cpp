/*
 * Pins the colour helpers to worked values: conversion from HSV, lightening, desaturating, alpha,
 * and the integer and hex forms. Float colours are compared channel by channel within a small
 * tolerance, while packed integers and hex strings must match exactly.
 */
#include <gtest/gtest.h>

#include "engine/base/LogCapture.h"
#include "src/foundation/ColorUtils.h"

namespace game {
namespace {

using engine::Color;
using engine::Color32;

void ExpectColor(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-6f);
  EXPECT_NEAR(actual.g, expected.g, 1e-6f);
  EXPECT_NEAR(actual.b, expected.b, 1e-6f);
  EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

// Hue is in degrees, in sectors of 60, and is neither wrapped nor clamped: 360 gives magenta
// instead of red, and -90 a blue of 1.5. Callers have to bring it into 0 up to 360 themselves.
TEST(ColorUtils, FromHSVBySector) {
  const struct {
    float h, s, v;
    Color expected;
  } cases[] = {
      {0, 1, 1, {1, 0, 0, 1}},
      {120, 1, 1, {0, 1, 0, 1}},
      {240, 1, 1, {0, 0, 1, 1}},
      {60, 1, 1, {1, 1, 0, 1}},
      {180, 0.5f, 1, {0.5f, 1, 1, 1}},
      {300, 1, 0.5f, {0.5f, 0, 0.5f, 1}},
      {360, 1, 1, {1, 0, 1, 1}},     // past the last sector
      {-90, 1, 1, {1, 0, 1.5f, 1}},  // negative sectors fall in the same case
      {200, 0, 0.25f, {0.25f, 0.25f, 0.25f, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.h);
    ExpectColor(ColorUtils::FromHSV(c.h, c.s, c.v, 1), c.expected);
  }
  EXPECT_FLOAT_EQ(ColorUtils::FromHSV(90, 1, 1, 0.3f).a, 0.3f);
}

TEST(ColorUtils, LightenDesaturateAndAlpha) {
  // Each channel moves towards 1 by the given share: 0.5 + (1 - 0.5) * 0.5 = 0.75, with alpha
  // kept.
  ExpectColor(ColorUtils::Lighten({0.5f, 0.5f, 0.5f, 0.2f}, 0.5f), {0.75f, 0.75f, 0.75f, 0.2f});
  // Above 1 the result is solid white, and alpha goes from 0.2 to 1 as well.
  ExpectColor(ColorUtils::Lighten({0.5f, 0.5f, 0.5f, 0.2f}, 1.5f), {1, 1, 1, 1});
  // Pure red has a grey level of 0.3. Half way there, red is (1 + 0.3) / 2 = 0.65 and the others
  // 0.15.
  ExpectColor(ColorUtils::Desaturate({1, 0, 0, 0.4f}, 1), {0.3f, 0.3f, 0.3f, 0.4f});
  ExpectColor(ColorUtils::Desaturate({1, 0, 0, 0.4f}, 0.5f), {0.65f, 0.15f, 0.15f, 0.4f});
  ExpectColor(ColorUtils::SetAlpha(Color(0.1f, 0.2f, 0.3f, 1), 0.5f), {0.1f, 0.2f, 0.3f, 0.5f});
  // 51 is read on the 0 to 255 scale, so alpha is 51 / 255 = 0.2.
  ExpectColor(ColorUtils::SetAlpha(Color(0.1f, 0.2f, 0.3f, 1), 51), {0.1f, 0.2f, 0.3f, 0.2f});
}

TEST(ColorUtils, IntegerAndHexForms) {
  // Alpha is left out of the integer, and on the way back the top byte is ignored and alpha is
  // 255.
  EXPECT_EQ(ColorUtils::ToInt({0x12, 0x34, 0x56, 0x78}), 0x123456);
  EXPECT_EQ(ColorUtils::FromInt(0x123456), Color32(0x12, 0x34, 0x56, 255));
  EXPECT_EQ(ColorUtils::FromInt(0x7F123456), Color32(0x12, 0x34, 0x56, 255));
  EXPECT_EQ(ColorUtils::ToHex({255, 0, 0, 10}), "FF0000");
  // Each channel takes two digits, so 1 must be padded to "01".
  EXPECT_EQ(ColorUtils::ToHex({1, 171, 16, 255}), "01AB10");

  ExpectColor(*ColorUtils::FromHex("FF0000"), {1, 0, 0, 1});
  // Eight digits carry alpha last, here 0x80 = 128. The three-digit form below doubles each digit.
  ExpectColor(*ColorUtils::FromHex("#00ff0080"), {0, 1, 0, 128 / 255.0f});
  ExpectColor(*ColorUtils::FromHex("00F"), {0, 0, 1, 1});
  engine::LogCapture log;
  EXPECT_FALSE(ColorUtils::FromHex("red"));
  EXPECT_FALSE(ColorUtils::FromHex(""));
  // Each unreadable text, the empty one included, returns no colour and logs one error.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

}  // namespace
}  // namespace game
