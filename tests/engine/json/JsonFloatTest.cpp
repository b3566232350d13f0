/*
 * Checks that floats and doubles survive the trip through JSON text bit for bit. Records of
 * numbers are written with JsonRecord, read back and compared by their bits, first for chosen edge
 * cases and then for a large set of random bit patterns. Float members are written with the digits
 * a float needs, not those of the double nearest to it.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/base/Text.h"
#include "engine/json/JsonRecord.h"

namespace engine {
namespace {

struct Numbers {
  std::vector<float> floats;
  std::vector<double> doubles;
  static constexpr auto Fields() {
    return std::make_tuple(Field("floats", &Numbers::floats), Field("doubles", &Numbers::doubles));
  }
};

struct One {
  float f = 0.0f;
  double d = 0.0;
  static constexpr auto Fields() {
    return std::make_tuple(Field("f", &One::f), Field("d", &One::d));
  }
};

template <class F>
bool SameBits(F a, F b) {
  // Compares bytes because == would call 0.0 and -0.0 equal and a NaN unequal to itself.
  return std::memcmp(&a, &b, sizeof(F)) == 0;
}

float FloatFromBits(uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

TEST(JsonFloat, WritesTheShortestTextOfItsOwnPrecision) {
  struct Case {
    float f;
    double d;
    const char* text;
  };
  const Case cases[] = {
      {0.1f, 0.1, R"({"f":0.1,"d":0.1})"},
      {1.0f / 3.0f, 1.0 / 3.0, R"({"f":0.33333334,"d":0.3333333333333333})"},
      {1e-45f, 5e-324, R"({"f":1e-45,"d":5e-324})"},  // smallest denormals
      {FLT_MAX, DBL_MAX, R"({"f":3.4028235e+38,"d":1.7976931348623157e+308})"},
      {-0.0f, -0.0, R"({"f":-0.0,"d":-0.0})"},
      {16777216.0f, 9007199254740992.0, R"({"f":16777216,"d":9007199254740992})"},
      {NAN, -INFINITY, R"({"f":"NaN","d":"-Infinity"})"},
  };
  for (const Case& c : cases) {
    One one{c.f, c.d};
    std::string text = JsonRecord::Write(one);
    EXPECT_EQ(text, c.text);
    // Starts from 7, a value no case uses, so a member that the read leaves alone shows up.
    One read{7.0f, 7.0};
    ASSERT_TRUE(JsonRecord::Read(text, read).ok) << text;
    // The text "NaN" carries no sign or payload, so the bits of a NaN need not come back the same.
    if (std::isnan(c.f)) {
      EXPECT_TRUE(std::isnan(read.f));
    } else {
      EXPECT_TRUE(SameBits(read.f, c.f)) << text;
    }
    EXPECT_TRUE(SameBits(read.d, c.d)) << text;
  }
}

TEST(JsonFloat, ReadsNumbersOfEveryForm) {
  struct Case {
    const char* text;
    float f;
  };
  // 16777217 is 2^24 + 1, halfway between the floats 16777216 and 16777218, and the tie goes to
  // the even one. 1e-50 is below the smallest float and reads as zero, not as an error.
  const Case cases[] = {
      {R"({"f":3})", 3.0f},
      {R"({"f":-3})", -3.0f},
      {R"({"f":16777217})", 16777216.0f},  // rounded once, from the integer
      {R"({"f":1.5E2})", 150.0f},
      {R"({"f":1e-50})", 0.0f},
      {R"({"f":"Infinity"})", INFINITY},
      {R"({"f":"-Infinity"})", -INFINITY},
  };
  for (const Case& c : cases) {
    One one;
    ASSERT_TRUE(JsonRecord::Read(c.text, one).ok) << c.text;
    EXPECT_TRUE(SameBits(one.f, c.f)) << c.text;
  }
}

// Decimal -> double -> float can round differently from decimal -> float when the double lands
// exactly between two floats. 7.038531e-26 is the shortest text of such a float.
TEST(JsonFloat, ShortestTextSurvivesDoubleRounding) {
  // The second pattern is the first with the sign bit set, so both signs are covered.
  for (uint32_t bits : {0x15ae43fdu, 0x95ae43fdu}) {
    One one{FloatFromBits(bits), 0.0};
    one.d = *Text::ParseDouble(Text::ToString(one.f));  // that exact midpoint, as a double
    std::string text = JsonRecord::Write(one);
    One read;
    ASSERT_TRUE(JsonRecord::Read(text, read).ok);
    EXPECT_TRUE(SameBits(read.f, one.f)) << text;
    EXPECT_TRUE(SameBits(read.d, one.d)) << text;

    One embedded;
    ASSERT_TRUE(JsonRecord::FromJsonValue(JsonRecord::ToJsonValue(one), embedded).ok);
    EXPECT_TRUE(SameBits(embedded.f, one.f));
    EXPECT_TRUE(SameBits(embedded.d, one.d));
  }
}

TEST(JsonFloat, RandomBitPatternsRoundTripExactly) {
  // The fixed seed gives the same numbers in each run, so a failure can be repeated.
  std::mt19937_64 rng(20240611);
  Numbers numbers;
  while (numbers.floats.size() < 2'000'000) {
    float value = FloatFromBits(static_cast<uint32_t>(rng()));
    // NaNs are left out because their payload is lost in the text; infinities and denormals stay
    // in.
    if (!std::isnan(value)) numbers.floats.push_back(value);
  }
  while (numbers.doubles.size() < 200'000) {
    uint64_t bits = rng();
    double value;
    std::memcpy(&value, &bits, sizeof(value));
    if (!std::isnan(value)) numbers.doubles.push_back(value);
  }
  Numbers read;
  JsonResult result = JsonRecord::Read(JsonRecord::Write(numbers), read);
  ASSERT_TRUE(result.ok) << result.error;
  ASSERT_EQ(read.floats.size(), numbers.floats.size());
  ASSERT_EQ(read.doubles.size(), numbers.doubles.size());
  for (size_t i = 0; i < numbers.floats.size(); ++i) {
    ASSERT_TRUE(SameBits(read.floats[i], numbers.floats[i])) << Text::ToString(numbers.floats[i]);
  }
  for (size_t i = 0; i < numbers.doubles.size(); ++i) {
    ASSERT_TRUE(SameBits(read.doubles[i], numbers.doubles[i]))
        << Text::ToString(numbers.doubles[i]);
  }
}

}  // namespace
}  // namespace engine
