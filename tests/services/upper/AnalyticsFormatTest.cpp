// The number pieces of the analytics ids: zero-filled widths, the time and count buckets and the
// sampled counts. A bucket that moves splits a dashboard series, so the edges are pinned here.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "src/services/upper/AnalyticsFormat.h"

namespace game::analytics {
namespace {

// Each test feeds fixed inputs to one function and compares the exact text, or for the sampled
// counts the list, so a change to rounding, padding or a bucket edge fails here. The width given
// to Pad counts digits alone: -2 in width 5 gives six characters, and a number too long for its
// width is never cut.
TEST(AnalyticsFormat, PadPutsTheSignBeforeTheZerosAndWritesLongNumbersWhole) {
  const struct {
    long long value;
    int width;
    std::string text;
  } cases[] = {
      {37, 5, "00037"},
      {0, 2, "00"},
      {7, 2, "07"},
      {-2, 5, "-00002"},
      {-45, 2, "-45"},
      {123456, 5, "123456"},
      {100, 3, "100"},
      {-1000, 3, "-1000"},
      {std::numeric_limits<long long>::min(), 2, "-9223372036854775808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Pad(c.value, c.width), c.text) << c.value << " in " << c.width;
  }
  EXPECT_EQ(Level5(12), "00012");
}

// Below ten the seconds are rounded, a half going to the even number (2.5 to 2, 3.5 to 4). From
// there the value is cut down to tens and from 180 to steps of thirty, so 179.9 stays in 170 and
// 209.9 in 180. NaN and infinity share the top bucket with 1000.
TEST(AnalyticsFormat, FormatTimeBuckets) {
  const struct {
    float seconds;
    std::string text;
  } cases[] = {
      {0, "000"},
      {2.5f, "002"},
      {3.5f, "004"},
      {4.4f, "004"},
      {9.4f, "009"},
      {9.5f, "010"},
      {10, "010"},
      {64.2f, "060"},
      {179.9f, "170"},
      {180, "180"},
      {209.9f, "180"},
      {210, "210"},
      {999.9f, "990"},
      {1000, "999"},
      {1e9f, "999"},
      {-0.4f, "000"},
      {-2.6f, "-003"},
      {std::numeric_limits<float>::quiet_NaN(), "999"},
      {std::numeric_limits<float>::infinity(), "999"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatTime(c.seconds), c.text) << c.seconds;
}

// The text does not rise with the number everywhere: 179 gives 170, but 180 falls into the
// hundreds and gives 100.
TEST(AnalyticsFormat, FormatNumberUsesHundredsFrom180) {
  const struct {
    int number;
    std::string text;
  } cases[] = {
      {0, "000"},   {4, "004"},   {9, "009"},   {10, "010"},   {19, "010"},     {179, "170"},
      {180, "100"}, {250, "200"}, {999, "900"}, {1000, "999"}, {123456, "999"}, {-5, "-005"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.number), c.text) << c.number;
}

TEST(AnalyticsFormat, SampledCountsAreTheSmallOnesTheTensToFiftyAndTheHundreds) {
  std::vector<int> sampled;
  for (int count = 1; count <= 1000; ++count) {
    if (IsSampledCount(count)) sampled.push_back(count);
  }
  const std::vector<int> expected = {1,  2,  3,   4,   5,   6,   7,   8,   9,   10,  20,  30,
                                     40, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
  EXPECT_EQ(sampled, expected);
}

}  // namespace
}  // namespace game::analytics
