#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace vantu {
namespace {

TEST(AppOptions, ParsesEveryOption) {
  std::string error;
  auto options = AppOptions::Parse(
      {"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seed", "7"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->headless);
  EXPECT_EQ(options->frames, 120);
  EXPECT_EQ(options->dataDir, "/tmp/x");
  EXPECT_EQ(options->seed, 7u);
  auto none = AppOptions::Parse({}, error);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->headless);
  EXPECT_FALSE(none->frames);
}

TEST(AppOptions, RejectsBadInput) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frames"},       {"--frames", "-1"},       {"--frames", "ten"},
      {"--data-dir", ""}, {"--seed", "4294967296"}, {"--bogus"}};
  for (const auto& args : cases) {
    std::string error;
    EXPECT_FALSE(AppOptions::Parse(args, error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace vantu
