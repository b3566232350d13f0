// Key names as scripted input files write them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/input/KeyCode.h"

namespace engine {
namespace {

TEST(KeyCode, EveryLetterAndDigitNameRoundTrips) {
  std::string names;
  for (char c = 'A'; c <= 'Z'; ++c) names += std::string(1, c) + " ";
  for (char c = '0'; c <= '9'; ++c) names += std::string("Alpha") + c + " ";
  size_t start = 0;
  // Every name ends in a space, the last included, so Alpha9 is still found before find returns
  // npos and ends the loop.
  for (size_t end = names.find(' '); end != std::string::npos; end = names.find(' ', start)) {
    std::string name = names.substr(start, end - start);
    start = end + 1;
    std::optional<KeyCode> key = ParseKeyCode(name);
    ASSERT_TRUE(key.has_value()) << name;
    EXPECT_EQ(KeyCodeName(*key), name);
  }
  EXPECT_EQ(KeyCodeFromSdl(SDLK_x), ParseKeyCode("X"));
  // Names are case sensitive: X was accepted in the loop above, while x is refused.
  EXPECT_FALSE(ParseKeyCode("x").has_value());
}

}  // namespace
}  // namespace engine
