// The amount text every currency display writes: plain below 10 000, thin-space groups above,
// the millions group never split.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "src/ui/UI.h"

namespace game {
namespace {

// U+2009, written out so a plain space in an expectation cannot pass for it.
const std::string T = "\xE2\x80\x89";

TEST(UITest, FormatHighAmountGroupsFromTenThousandWithOneThinSpacePerGap) {
  struct Case {
    int value;
    std::string text;
  };
  const Case cases[] = {
      {-5, "-5"},
      {0, "0"},
      {9999, "9999"},
      {10000, "10" + T + "000"},
      {123456, "123" + T + "456"},
      {999999, "999" + T + "999"},
      {1000000, "1" + T + "000" + T + "000"},
      {1000999, "1" + T + "000" + T + "999"},
      {2000500, "2" + T + "000" + T + "500"},
      {INT_MAX, "2147" + T + "483" + T + "647"},
      {-123456, "-123456"},
      {INT_MIN, "-2147483648"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UI::FormatHighAmount(c.value), c.text) << c.value;
  }
}

}  // namespace
}  // namespace game
