// The start target "flow:<Name>" from outside: the reward flows it names run on their windows
// once start-up has finished, and an unknown name is refused with the names there are.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/ProgramRun.h"

namespace vantu {
namespace {

using Json = nlohmann::json;

class HeadlessFlowTest : public testing::ShippedContentRun {};

TEST_F(HeadlessFlowTest, EachFlowRunsOnItsWindowAndUnknownNamesAreRefused) {
  struct Case {
    const char* name;
    const char* window;
    const char* mediator;
  };
  for (const Case& c : {Case{"KeyChests", "ScreenGifts", "MediatorKeyChests"},
                        Case{"GiftProgress", "ScreenGiftProgress", "MediatorGiftProgress"}}) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Run(std::string("--frames 300 --start flow:") + c.name + " --report '" +
                  Report().string() + "'"),
              0)
        << Output();
    const Json report = ReadReport();
    EXPECT_EQ(report["windows"], Json::array({c.window})) << report.dump();
    EXPECT_EQ(report["mediators"], Json::array({c.mediator})) << report.dump();
    EXPECT_EQ(report["errors"], 0) << Output();
  }
  EXPECT_EQ(Run("--frames 5 --start flow:Nope"), 2);
  EXPECT_NE(Output().find("no flow Nope; flows: GiftProgress, KeyChests"), std::string::npos)
      << Output();
}

}  // namespace
}  // namespace vantu
