/*
 * Pins down the text forms of numbers and the small string helpers in Text. Number output and
 * parsing are tested as a pair: what ToString writes, ParseFloat must read back bit for bit, under
 * whatever locale the process has. The remaining tests list inputs beside exact results, including
 * text that must be refused.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <random>

#include "engine/base/Text.h"

namespace engine {
namespace {

TEST(Text, FloatTextIsShortestAndReadsBack) {
  EXPECT_EQ(Text::ToString(0.1f), "0.1");
  EXPECT_EQ(Text::ToString(1.0f), "1");
  EXPECT_EQ(Text::ToString(-2.5f), "-2.5");
  EXPECT_EQ(Text::ToString(0.1), "0.1");
  EXPECT_EQ(Text::ToString(1.0f / 3.0f), "0.33333334");
  EXPECT_EQ(Text::ToString(std::nanf("")), "NaN");
  EXPECT_EQ(Text::ToString(-INFINITY), "-Infinity");

  std::mt19937 rng(7);
  for (int i = 0; i < 200000; ++i) {
    // Random bit patterns rather than a numeric range, so tiny, huge and negative values all turn
    // up. NaN and the infinities are skipped below.
    uint32_t bits = rng();
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    if (!std::isfinite(value)) continue;
    auto back = Text::ParseFloat(Text::ToString(value));
    ASSERT_TRUE(back.has_value());
    // Bytes are compared because == would accept 0 for -0.
    ASSERT_EQ(std::memcmp(&*back, &value, sizeof(value)), 0) << Text::ToString(value);
  }
}

TEST(Text, NumberTextIgnoresTheMachineLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied, since a later setlocale call may overwrite the string that the query returned.
  std::string saved = previous ? previous : "C";
  // A decimal-comma locale, when the machine has one; the C locale otherwise.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "C");
  EXPECT_EQ(Text::ToString(1.5f), "1.5");
  // 2.25 is exact in binary and so a true tie; it goes to the even digit, 2.2.
  EXPECT_EQ(Text::ToFixed(2.25, 1), "2.2");
  EXPECT_EQ(Text::ParseFloat("1.5"), 1.5f);
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(Text, ParsesWholeTextsOnly) {
  struct Case {
    const char* text;
    std::optional<int32_t> expected;
  };
  // 2147483648 is one past INT32_MAX and gives no value, while INT32_MIN still fits. Outer spaces
  // and a plus sign are accepted.
  const Case cases[] = {{"42", 42},
                        {" -7 ", -7},
                        {"+3", 3},
                        {"", std::nullopt},
                        {"4x", std::nullopt},
                        {"1.5", std::nullopt},
                        {"2147483648", std::nullopt},
                        {"-2147483648", INT32_MIN}};
  for (const Case& c : cases) EXPECT_EQ(Text::ParseInt(c.text), c.expected) << c.text;

  EXPECT_EQ(Text::ParseInt64("638400000000000000"), 638400000000000000LL);
  EXPECT_FALSE(Text::ParseFloat("1.5f").has_value());
  EXPECT_FALSE(Text::ParseFloat("").has_value());
  EXPECT_TRUE(std::isnan(*Text::ParseFloat("NaN")));
  EXPECT_EQ(Text::ParseDouble("1e3"), 1000.0);
}

TEST(Text, FormatsPositionalPlaceholders) {
  EXPECT_EQ(Text::Format("{0}_v{1}", "003", "01"), "003_v01");
  EXPECT_EQ(Text::Format("{0}|{1}|{2}", 1.5f, -2.0f, 0.25f), "1.5|-2|0.25");
  EXPECT_EQ(Text::Format("{0:D3}", 7), "007");
  // D3 counts digits only, so the sign comes on top of the three.
  EXPECT_EQ(Text::Format("{0:D3}", -7), "-007");
  EXPECT_EQ(Text::Format("{0:D2}", 123), "123");
  EXPECT_EQ(Text::Format("{0:F2}", 1.005), "1.00");  // 1.005 is 1.00499... in binary
  EXPECT_EQ(Text::Format("{1}{0}", "a", "b"), "ba");
  // Doubled braces stand for single literal ones, here around the 5 from {0}.
  EXPECT_EQ(Text::Format("{{{0}}}", 5), "{5}");
  EXPECT_EQ(Text::Format("{3} stays", 1), "{3} stays");
  EXPECT_EQ(Text::Format("{0}", true), "True");
  EXPECT_EQ(Text::Format("{0}", std::string("text")), "text");
}

TEST(Text, SplitsAndTrims) {
  EXPECT_EQ(Text::Split("a|b||c", '|'), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(Text::Split("", '|'), (std::vector<std::string>{""}));
  EXPECT_EQ(Text::Trim("  x y \n"), "x y");
  EXPECT_EQ(Text::ToLower("AbC"), "abc");
  EXPECT_TRUE(Text::EndsWith("file.json", ".json"));
  EXPECT_FALSE(Text::StartsWith("ab", "abc"));
}

}  // namespace
}  // namespace engine
