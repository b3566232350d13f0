// A tester's plain headless run of 35 s: the app-activated report 15 s after the consent step
// with its mirror, the 20 s app event, the remote configuration's defaults, fresh fetch and
// activation in the stand-ins' event files, and the report keys "analytics" and "remoteConfig".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.h"
#include "tests/support/ServiceEvents.h"

namespace vantu {
namespace {

using Json = nlohmann::json;
using engine::testing::ServiceEvents;

class HeadlessAnalyticsTest : public testing::HeadlessRun {
 protected:
  int Run() {
    std::filesystem::create_directories(Data());
    std::ofstream(Data() / "services.json") << R"({"network": {"reachability": "reachable"},
        "remoteConfig": {"values": {"ABTest_5_Part": true, "ABTest_5_Segment": 2}}})";
    return HeadlessRun::Run("--frames 2100 --report " + testing::Quoted(Report()));
  }
};

TEST_F(HeadlessAnalyticsTest, APlainRunLeavesTheActivationReportsAndTheRemoteConfigCalls) {
  ASSERT_EQ(Run(), 0);
  std::vector<std::string> ids;
  for (const Json& line : ServiceEvents(Data(), "analytics", "RecordDesignEvent")) {
    ids.push_back(line["eventId"]);
  }
  for (const char* id :
       {"AppActivated:InternetStatus:Online", "AppActivated:Music:On", "AppActivated:Sound:On"}) {
    EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  }
  bool mirrored = false;
  for (const Json& line : ServiceEvents(Data(), "publisher", "TrackDesignEvent")) {
    mirrored |= line["texts"][0] == "AppActivated:InternetStatus" && line["texts"][1] == "Online";
  }
  EXPECT_TRUE(mirrored);

  std::vector<std::string> calls;
  int twentySeconds = 0;
  for (const Json& line : ServiceEvents(Data(), "remote_config")) {
    const std::string event = line["event"];
    if (event == "RecordEvent") {
      twentySeconds += line["name"] == "pr_20seconds_played";
    } else {
      calls.push_back(event);
    }
  }
  EXPECT_EQ(twentySeconds, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"SetDefaults", "DefaultsSet", "Fetch",
                                             "FetchCompleted", "Activate", "Activated"}));

  const Json report = ReadReport();
  EXPECT_EQ(report["remoteConfig"]["fetched"], true);
  // Fetched, but no menu entry copied it into the record yet.
  EXPECT_EQ(report["remoteConfig"]["parts"], Json::parse("[false, false, false, false, false]"));
  EXPECT_GE(report["analytics"]["designEvents"], 4);
  EXPECT_GE(report["analytics"]["mirrors"], 1);
  EXPECT_EQ(report["analytics"]["mirrorsDropped"], 0);
}

}  // namespace
}  // namespace vantu
