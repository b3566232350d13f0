// The services settings file: created when missing, read over the defaults, never rewritten when
// it is broken.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/LogCapture.h"
#include "engine/json/JsonRecord.h"
#include "engine/platform/ServiceSettings.h"
#include "engine/storage/Files.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Checks how ServiceSettings::Load treats the file in a folder: it writes one when there is none,
// lays a good file over the defaults, and falls back to the defaults as a whole when the file is
// broken. Each test works in its own temporary folder and compares the settings returned with the
// log and, where it matters, with the file left on disk.
TEST(ServiceSettingsTest, MissingFileIsWrittenWithTheDefaults) {
  testing::TempFolder temp;
  ServiceSettings settings = ServiceSettings::Load(temp.Path());
  EXPECT_EQ(settings.publisher.config.GetInt("WeekendEvent"), 0);

  auto text = Files::ReadAllText(temp.Path() / ServiceSettings::FILE_NAME);
  ASSERT_TRUE(text);
  auto document = nlohmann::json::parse(*text);
  for (const char* key : {"WeekendEvent", "LevelGenerator", "Missions"}) {
    // Looked up in the raw document, where a missing key would give null and not equal 0.
    EXPECT_EQ(document["publisher"]["config"][key], 0) << key;
  }
  EXPECT_EQ(document["ads"]["rewarded"]["fillRate"], 1);
  // What was written reads back as the same settings.
  EXPECT_EQ(JsonRecord::Write(ServiceSettings::Load(temp.Path())), JsonRecord::Write(settings));
}

TEST(ServiceSettingsTest, GivenKeysOverrideTheDefaultsAndOutOfRangeNumbersAreClamped) {
  testing::TempFolder temp;
  temp.Write(ServiceSettings::FILE_NAME,
             R"({"seed": 9, "ads": {"rewarded": {"fillRate": 1.5, "loadDelaySeconds": -2},
                 "placementCaps": {"Int_Idle": 2}},
                 "publisher": {"config": {"WeekendEvent": 4}}})");
  // Opened before Load, which is where the warnings are given.
  LogCapture log;
  ServiceSettings settings = ServiceSettings::Load(temp.Path());
  EXPECT_EQ(settings.seed, 9);
  // 1.5 is brought down to 1 and, below, the delay of -2 is raised to 0; the rest of the file
  // still applies.
  EXPECT_EQ(settings.ads.rewarded.fillRate, 1);
  EXPECT_EQ(settings.ads.rewarded.loadDelaySeconds, 0);
  // The file names "ads" without "interstitial", and that part keeps its defaults: nested settings
  // are merged key by key, unlike the config table below.
  EXPECT_EQ(settings.ads.interstitial.loadDelaySeconds, 1);  // untouched default
  EXPECT_EQ(settings.ads.placementCaps.GetInt("Int_Idle"), 2);
  // A config table in the file replaces the default one as a whole.
  EXPECT_EQ(settings.publisher.config.GetInt("WeekendEvent"), 4);
  EXPECT_FALSE(settings.publisher.config.Contains("Missions"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "ads.rewarded.fillRate"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "ads.rewarded.loadDelaySeconds"));
}

TEST(ServiceSettingsTest, BrokenFileGivesDefaultsAndIsLeftAsItIs) {
  // Well-formed JSON, 50000 objects deep, so only its depth can get it refused. The seed of 3
  // behind the nesting must not be taken over either.
  std::string deep = R"({"ads": )";
  for (int i = 0; i < 50000; ++i) deep += R"({"a":)";
  deep += "0";
  for (int i = 0; i < 50000; ++i) deep += "}";
  deep += R"(, "seed": 3, "links": {}})";
  const std::string broken[] = {
      R"({"ads": {"online": false,)",                         // not JSON
      R"({"ads": {"online": "no"}})",                         // wrong type
      R"({"publisher": {"config": {"WeekendEvent": [1]}}})",  // not a scalar
      deep,                                                   // deeper than any settings
  };
  for (const std::string& text : broken) {
    testing::TempFolder temp;
    temp.Write(ServiceSettings::FILE_NAME, text);
    LogCapture log;
    ServiceSettings settings = ServiceSettings::Load(temp.Path());
    // The deep text runs to about 300000 characters, too long for a failure message.
    const std::string shown = text.substr(0, 60);
    // The first text sets this to false before it breaks off, so true shows that nothing is kept
    // from a partly read file.
    EXPECT_TRUE(settings.ads.online) << shown;
    EXPECT_EQ(settings.seed, ServiceSettings{}.seed) << shown;
    EXPECT_EQ(settings.publisher.config.GetInt("WeekendEvent"), 0) << shown;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "using the default settings")) << shown;
    // The file stays exactly as it was, so a slip in a hand-made file can still be corrected.
    EXPECT_EQ(Files::ReadAllText(temp.Path() / ServiceSettings::FILE_NAME), text) << shown;
  }
}

TEST(ServiceSettingsTest, ReachabilityIsSystemUnlessFixedAndAnUnknownWordIsSystem) {
  const struct {
    const char* text;
    const char* expected;
    // Compared in both directions: known words and an absent key must stay without a warning.
    bool warned;
  } cases[] = {
      {"{}", "system", false},
      {R"({"network": {"reachability": "unreachable"}})", "unreachable", false},
      {R"({"network": {"reachability": "reachable"}})", "reachable", false},
      {R"({"network": {"reachability": "offline"}})", "system", true},
  };
  for (const auto& c : cases) {
    testing::TempFolder temp;
    temp.Write(ServiceSettings::FILE_NAME, c.text);
    LogCapture log;
    EXPECT_EQ(ServiceSettings::Load(temp.Path()).network.reachability, c.expected) << c.text;
    EXPECT_EQ(log.Contains(LogLevel::Warning, "network.reachability"), c.warned) << c.text;
  }
  testing::TempFolder fresh;
  // Called only for the file it writes, which has to spell out the default word.
  ServiceSettings::Load(fresh.Path());
  auto written =
      nlohmann::json::parse(*Files::ReadAllText(fresh.Path() / ServiceSettings::FILE_NAME));
  EXPECT_EQ(written["network"]["reachability"], "system");
}

}  // namespace
}  // namespace engine
