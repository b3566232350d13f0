// The start-up as a tester sees it from outside: the run report of a headless run, the
// performance-tuning stand-in's event file, and the --start option's refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "SourceDir.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/ServiceEvents.h"

namespace vantu {
namespace {

using Json = nlohmann::json;

class HeadlessStartupTest : public testing::ShippedContentRun {};

// The interface elements the registry's template holds back at start-up: the settling markers in
// the template itself and in the templates it nests.
int SettlingMarkers() {
  const std::filesystem::path content = std::filesystem::path(VANTU_SOURCE_DIR) / "content";
  int count = 0;
  auto visit = [&](auto& self, const Json& node) -> void {
    if (node.is_object()) {
      if (node.value("type", "") == "WaitOneFrameAndDeactivate") ++count;
      if (node.contains("template") && node["template"].is_string()) {
        const Json nested =
            testing::ReadJson(content / (node["template"].get<std::string>() + ".object.json"));
        if (nested.is_object()) self(self, nested["root"]);
      }
      for (const auto& [key, value] : node.items()) self(self, value);
    } else if (node.is_array()) {
      for (const Json& item : node) self(self, item);
    }
  };
  visit(visit, testing::ReadJson(content / "Prefabs/UI.object.json")["root"]);
  return count;
}

TEST_F(HeadlessStartupTest, ARunEndsInTheMenuWithTwelveStepsAndTheSplashGone) {
  ASSERT_EQ(Run("--frames 300 --report '" + Report().string() + "'"), 0) << Output();
  const Json report = ReadReport();
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["frames"], 300);
  EXPECT_EQ(report["state"], "StateMenu");
  EXPECT_EQ(report["errors"], 0) << Output();
  EXPECT_EQ(report["splash"], false);
  const Json& loading = report["loading"];
  ASSERT_EQ(loading["stepFrames"].size(), 12u);
  // The first step on the frame after the machine was built; one step per frame unless a step
  // waits (the consent step does, for the publisher's SDK).
  EXPECT_EQ(loading["stepFrames"][0], 8);
  for (size_t i = 1; i < 12; ++i) {
    EXPECT_GT(loading["stepFrames"][i].get<int>(), loading["stepFrames"][i - 1].get<int>());
  }
  // Steps 6 to 12 take one frame each, but for the interface's: its settling pass holds its
  // marked elements back (a frame's wait, their release with a further frame after every tenth,
  // two more frames) before it reports loaded.
  const int markers = SettlingMarkers();
  ASSERT_GT(markers, 2) << "the top counters and the screens";
  const int settling = 3 + markers / 10;
  EXPECT_EQ(loading["stepFrames"][7].get<int>(), loading["stepFrames"][6].get<int>() + settling);
  EXPECT_EQ(loading["stepFrames"][11].get<int>(),
            loading["stepFrames"][5].get<int>() + 5 + settling);
  EXPECT_EQ(loading["finishedFrame"], loading["stepFrames"][11].get<int>() + 1);
  ASSERT_EQ(loading["progress"].size(), 13u);
  EXPECT_NEAR(loading["progress"][0].get<double>(), 1.0 / 12, 1e-6);
  EXPECT_EQ(loading["progress"][11], 1.0);
  EXPECT_EQ(loading["progress"][12], 2.0);
  EXPECT_TRUE(loading["waiting"].is_null());

  // One loading group, twelve events with the steps' loading types in order; each event is
  // stopped when the next starts, the last one with the group at the end. (The ad kinds'
  // loadings, from the network between levels, are recorded beside them.)
  const std::vector<Json> events = engine::testing::ServiceEvents(Data(), "performance");
  std::vector<std::string> calls;
  std::vector<int> types;
  std::set<uint64_t> startup;
  for (const Json& event : events) {
    const std::string name = event["event"];
    if (name.find("Loading") == std::string::npos) continue;
    const uint64_t handle = event["handle"];
    if (name.starts_with("Start")) {
      if (event["state"] == "InterLevel") continue;
      startup.insert(handle);
    } else if (!startup.contains(handle)) {
      continue;
    }
    calls.push_back(name);
    if (name == "StartLoadingEvent") {
      const Json annotation = Json::parse(event["annotation"].get<std::string>());
      types.push_back(annotation["loadingType"]);
      EXPECT_EQ(event["state"], "FirstRun");
      EXPECT_EQ(event["source"], "DeviceStorage");
    }
  }
  std::vector<std::string> expected{"StartLoadingGroup", "StartLoadingEvent"};
  for (int i = 1; i < 12; ++i) {
    expected.push_back("StopLoadingEvent");
    expected.push_back("StartLoadingEvent");
  }
  expected.push_back("StopLoadingEvent");
  expected.push_back("StopLoadingGroup");
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

  // A second start is no longer a first run.
  ASSERT_EQ(Run("--frames 120"), 0) << Output();
  int coldStarts = 0;
  for (const Json& event :
       engine::testing::ServiceEvents(Data(), "performance", "StartLoadingGroup")) {
    if (event["state"] == "ColdStart") ++coldStarts;
  }
  EXPECT_EQ(coldStarts, 1);
}

TEST_F(HeadlessStartupTest, AnEarlyReportShowsTheStepBeingWaitedOn) {
  ASSERT_EQ(Run("--frames 12 --start demo --report '" + Report().string() + "'"), 0) << Output();
  const Json report = ReadReport();
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["state"], "StateLoading");
  EXPECT_EQ(report["splash"], true);
  EXPECT_EQ(report["loading"]["stepFrames"], Json::array({8, 9, 10, 11, 12}));
  EXPECT_EQ(report["loading"]["waiting"], "LoadConsent");
  EXPECT_TRUE(report["loading"]["finishedFrame"].is_null());

  ASSERT_EQ(Run("--frames 3 --report '" + Report().string() + "'"), 0) << Output();
  EXPECT_TRUE(ReadReport()["state"].is_null());
  EXPECT_EQ(ReadReport()["loading"]["stepFrames"], Json::array());
}

TEST_F(HeadlessStartupTest, AnUnknownStartTargetExitsWithTheKnownOnes) {
  for (const char* target : {"bogus", "demo:fast", "Demo"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(Run(std::string("--frames 5 --start '") + target + "'"), 2);
    const std::string output = Output();
    EXPECT_NE(output.find("Start targets (--start <kind>[:<argument>]):"), std::string::npos)
        << output;
    EXPECT_NE(output.find("  demo  "), std::string::npos) << output;
  }
  EXPECT_NE(Output().find("unknown start kind 'Demo'"), std::string::npos);
  // Nothing ran: no data folder was made.
  EXPECT_FALSE(std::filesystem::exists(Data()));
}

// The developer's camera switch takes over once start-up has finished; the report shows the mode
// and the active provider's numbers. Names are exact.
TEST_F(HeadlessStartupTest, TheCameraTargetSwitchesTheModeAfterStartUp) {
  ASSERT_EQ(Run("--frames 200 --start camera:menu --report '" + Report().string() + "'"), 0)
      << Output();
  const Json report = ReadReport();
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["state"], "StateMenu");
  const Json& camera = report["camera"];
  EXPECT_EQ(camera["mode"], "menu") << camera;
  ASSERT_EQ(camera["position"].size(), 3u);
  EXPECT_EQ(camera["distance"], 5.0);
  EXPECT_TRUE(camera["yaw"].is_number() && camera["pitch"].is_number());
  EXPECT_LT(Output().find("camera:menu takes over"),
            Output().find("[CameraOperator.ChangeMode] mode: menu"));

  // Without it the camera chases the ball from the first swipe on.
  ASSERT_EQ(Run("--frames 200 --report '" + Report().string() + "'"), 0) << Output();
  EXPECT_EQ(ReadReport()["camera"]["mode"], "game");

  for (const char* target : {"camera:Menu", "camera:", "camera:freelook2"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(Run(std::string("--frames 5 --start '") + target + "'"), 2) << Output();
    EXPECT_NE(Output().find("camera:<mode>"), std::string::npos) << Output();
  }
}

// A skin for the run only: the report shows the view, the ball and the pool; the saved choice
// stays, so the next run wears the stored skin again. Names are the skins' own.
TEST_F(HeadlessStartupTest, TheSkinTargetDressesTheBallForThisRunOnly) {
  ASSERT_EQ(Run("--frames 300 --start skin:Bling --report '" + Report().string() + "'"), 0)
      << Output();
  Json report = ReadReport();
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["errors"], 0) << Output();
  EXPECT_EQ(report["skin"], "Bling");
  // The stored skin's view went back to the pool.
  EXPECT_EQ(report["views"], (Json{{"created", 2}, {"parked", 1}}));
  ASSERT_EQ(report["ball"]["position"].size(), 3u);
  EXPECT_EQ(report["ball"]["grounded"], true);
  EXPECT_GT(report["ball"]["speed"].get<double>(), 0.0) << "the scripted swipes roll it";

  ASSERT_EQ(Run("--frames 200 --report '" + Report().string() + "'"), 0) << Output();
  report = ReadReport();
  EXPECT_EQ(report["skin"], "Quastel");
  EXPECT_EQ(report["views"], (Json{{"created", 1}, {"parked", 0}}));

  for (const char* target : {"skin:bling", "skin:none", "skin:", "skin:57"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(Run(std::string("--frames 5 --start '") + target + "'"), 2) << Output();
    EXPECT_NE(Output().find("skin:<ModelName>"), std::string::npos) << Output();
  }
}

}  // namespace
}  // namespace vantu
