/*
 * Checks how a list of argument strings becomes an options object, or a refusal with a message.
 * Parse is called directly, with no program name in front; on refusal its result tests false and
 * the reason is in the string passed as second argument. The tests go from one long valid command
 * line, through combinations that are allowed or clash, to a table of malformed input.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace vantu {
namespace {

// --bot and --size are absent here: the first is refused together with --input-script, and both
// have tests of their own below.
TEST(AppOptions, ParsesEveryOption) {
  std::string error;
  auto options = AppOptions::Parse({"--headless",
                                    "--frames",
                                    "120",
                                    "--data-dir",
                                    "/tmp/x",
                                    "--seed",
                                    "7",
                                    "--screenshot",
                                    "shot.png",
                                    "--link",
                                    "vantu://open?earthday",
                                    "--input-script",
                                    "in.json",
                                    "--record-input",
                                    "out.json",
                                    "--keyboard",
                                    "--editor",
                                    "--draw",
                                    "read",
                                    "--report",
                                    "r.json",
                                    "--start",
                                    "camera:menu"},
                                   error);
  // ASSERT and not EXPECT, since the lines below dereference the result; a refusal ends the test
  // here and prints the parser's reason.
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->headless);
  EXPECT_EQ(options->frames, 120);
  EXPECT_EQ(options->dataDir, "/tmp/x");
  EXPECT_EQ(options->seed, 7u);
  EXPECT_EQ(options->screenshot, "shot.png");
  EXPECT_EQ(options->link, "vantu://open?earthday");
  EXPECT_EQ(options->inputScript, "in.json");
  EXPECT_EQ(options->recordInput, "out.json");
  EXPECT_TRUE(options->keyboard);
  EXPECT_TRUE(options->editor);
  EXPECT_EQ(options->draw, engine::DrawMode::Read);
  EXPECT_EQ(options->report, "r.json");
  // The target is checked against the registered ones when the game starts.
  EXPECT_EQ(options->start, "camera:menu");
  // An empty command line is valid, and whatever was not asked for must read as false or empty.
  auto none = AppOptions::Parse({}, error);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->headless);
  EXPECT_FALSE(none->frames);
  EXPECT_FALSE(none->link);
  EXPECT_FALSE(none->keyboard);
  EXPECT_FALSE(none->editor) << "a developer session only when asked for";
  EXPECT_FALSE(none->bot);
  EXPECT_FALSE(none->draw);
  EXPECT_TRUE(none->report.empty());
  EXPECT_TRUE(none->start.empty());
}

// Each row is a whole command line, because the outcome depends on the other options too: read and
// none are accepted with --headless but refused without it, and none is refused once a screenshot
// is wanted. The last three rows hold an unknown word, the wrong letter case and a missing value.
TEST(AppOptions, DrawModesAndTheirCombinations) {
  struct Case {
    std::vector<std::string> args;
    std::optional<engine::DrawMode> draw;  // none: refused
  };
  const Case cases[] = {
      {{"--headless", "--draw", "all"}, engine::DrawMode::All},
      {{"--headless", "--draw", "read", "--screenshot", "a.png"}, engine::DrawMode::Read},
      {{"--headless", "--draw", "none"}, engine::DrawMode::None},
      // A window draws every frame anyway.
      {{"--draw", "all"}, engine::DrawMode::All},
      {{"--draw", "read"}, std::nullopt},
      {{"--draw", "none"}, std::nullopt},
      // Nothing drawn, nothing to save.
      {{"--headless", "--draw", "none", "--screenshot", "a.png"}, std::nullopt},
      {{"--headless", "--draw", "some"}, std::nullopt},
      {{"--headless", "--draw", "ALL"}, std::nullopt},
      {{"--headless", "--draw"}, std::nullopt},
  };
  for (const Case& c : cases) {
    // Joined so that a failure shows which row broke.
    std::string joined;
    for (const std::string& arg : c.args) joined += arg + " ";
    std::string error;
    auto options = AppOptions::Parse(c.args, error);
    // A refused row must also give a reason. The string is new for each row, so a message left by
    // an earlier one cannot satisfy the check.
    if (!c.draw) {
      EXPECT_FALSE(options) << joined;
      EXPECT_FALSE(error.empty()) << joined;
      continue;
    }
    ASSERT_TRUE(options) << joined << error;
    EXPECT_EQ(options->draw, c.draw) << joined;
  }
}

TEST(AppOptions, TheBotPlaysWithoutAnInputScript) {
  std::string error;
  auto options = AppOptions::Parse({"--headless", "--bot", "--record-input", "bot.json"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->bot);
  EXPECT_EQ(options->recordInput, "bot.json") << "a bot run can be recorded";
  // Both would steer the ball at once.
  EXPECT_FALSE(AppOptions::Parse({"--bot", "--input-script", "in.json"}, error));
  // The message has to name both options, so that the clash is clear from the text alone.
  EXPECT_NE(error.find("--bot and --input-script"), std::string::npos) << error;
}

// The two numbers differ, so a swap of width and height would show.
TEST(AppOptions, SizeTakesWidthTimesHeight) {
  std::string error;
  auto options = AppOptions::Parse({"--size", "1080x1920"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->width, 1080);
  EXPECT_EQ(options->height, 1920);
  // Without --size both stay unset, which lets a caller tell no size from a chosen one.
  options = AppOptions::Parse({}, error);
  ASSERT_TRUE(options);
  EXPECT_FALSE(options->width);
  EXPECT_FALSE(options->height);
}

TEST(AppOptions, RejectsBadInput) {
  // Values are refused when missing, empty, negative, not a number or too large: 4294967296 is
  // 2^32, one more than an unsigned 32-bit integer holds. For --size, 640 lacks a height, x480
  // lacks a width, 0x480 asks for a width of 0 and 640x480x2 has a part too many; 9000x480 shows
  // that the width has an upper limit.
  const std::vector<std::vector<std::string>> cases = {{"--frames"},
                                                       {"--frames", "-1"},
                                                       {"--frames", "ten"},
                                                       {"--data-dir", ""},
                                                       {"--seed", "4294967296"},
                                                       {"--bogus"},
                                                       {"--screenshot"},
                                                       {"--screenshot", ""},
                                                       {"--link"},
                                                       {"--input-script"},
                                                       {"--record-input", ""},
                                                       {"--report"},
                                                       {"--report", ""},
                                                       {"--start"},
                                                       {"--start", ""},
                                                       {"--size"},
                                                       {"--size", "640"},
                                                       {"--size", "x480"},
                                                       {"--size", "0x480"},
                                                       {"--size", "640x-1"},
                                                       {"--size", "640x480x2"},
                                                       {"--size", "9000x480"}};
  for (const auto& args : cases) {
    std::string error;
    // args[0] is just the option's name, so rows that share one, such as the seven for --size,
    // print the same text.
    EXPECT_FALSE(AppOptions::Parse(args, error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace vantu
