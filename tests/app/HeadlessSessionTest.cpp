// Whole headless runs of the program: leaving the game and coming back shows in the service
// stand-ins' event files and in the store, as a tester reads them after the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Prefs.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/ServiceEvents.h"

namespace vantu {
namespace {

using Json = nlohmann::json;

constexpr int FRAMES_PER_SECOND = 60;  // the headless frame clock
constexpr int COME_BACK_IDS[] = {66601, 66602, 66603};
// The scripted stay in the background, in frames of the run.
constexpr int LEAVE_FRAME = 60;
constexpr int RETURN_FRAME = 180;

class HeadlessSessionTest : public testing::ShippedContentRun {
 protected:
  // A run without swipes, so the ball stands at the start, in which the player leaves the game
  // once and comes back.
  int Run(int frames) {
    const Json script =
        Json::array({{{"frame", LEAVE_FRAME}, {"type", "applicationPause"}, {"paused", true}},
                     {{"frame", RETURN_FRAME}, {"type", "applicationPause"}, {"paused", false}}});
    folder.Write("still.json", script.dump());
    return HeadlessRun::Run("--frames " + std::to_string(frames) + " --input-script " +
                            testing::Quoted(folder.Path() / "still.json"));
  }

  void GrantConsent() { testing::GrantConsent(Data()); }

  std::string Stored(const char* key) {
    if (!engine::Prefs::Open(Data() / "prefs.db")) return {};
    std::string value = engine::Prefs::GetString(key);
    engine::Prefs::Close();
    return value;
  }

  std::vector<Json> Events(const char* name) const {
    return engine::testing::ServiceEvents(Data(), name);
  }

  // The session record after a run of the given length shows its background path: the stay
  // away is not play time.
  void ExpectPlayTimeWithoutTheStayAway(int frames) {
    const Json session = Json::parse(Stored("STORED_SESSIONMANAGER_DATA"), nullptr, false);
    ASSERT_TRUE(session.is_object());
    const double away = static_cast<double>(RETURN_FRAME - LEAVE_FRAME) / FRAMES_PER_SECOND;
    const double played = session["TotalPlayTime"].get<double>();
    EXPECT_GT(played, 0.0);
    EXPECT_LT(played, static_cast<double>(frames) / FRAMES_PER_SECOND - away + 0.01);
    EXPECT_GT(session["DateTimeOnApplicationPausedLong"].get<int64_t>(), 0);
  }
};

TEST_F(HeadlessSessionTest, AConsentingPlayerLeavingGetsNotificationsAndAStillBallIsReported) {
  GrantConsent();
  // The demo switches the idle log on when its run begins, once the start-up has handed the ball
  // over (about 1.8 s in); ten still seconds after that the report comes.
  constexpr int FRAMES = 13 * FRAMES_PER_SECOND;
  ASSERT_EQ(Run(FRAMES), 0) << Output();

  // Per id: cancelled at start-up, scheduled on leaving, cancelled on the return, and scheduled
  // again when the run quits.
  std::map<int, std::vector<Json>> byId;
  for (const Json& event : Events("notifications")) {
    if (event.contains("id") && event["id"].is_number_integer()) {
      byId[event["id"].get<int>()].push_back(event);
    }
  }
  for (int id : COME_BACK_IDS) {
    SCOPED_TRACE(id);
    const std::vector<Json>& events = byId[id];
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["event"], "Cancel");
    EXPECT_EQ(events[0]["wasPending"], false);
    EXPECT_EQ(events[1]["event"], "Schedule");
    EXPECT_EQ(events[1]["channelId"], "Quastel2");
    EXPECT_EQ(events[2]["event"], "Cancel");
    EXPECT_EQ(events[2]["wasPending"], true);
    EXPECT_EQ(events[3]["event"], "Schedule");
    EXPECT_NEAR(events[2]["time"].get<double>() - events[1]["time"].get<double>(),
                static_cast<double>(RETURN_FRAME - LEAVE_FRAME) / FRAMES_PER_SECOND, 1e-6);
  }

  int idleReports = 0;
  for (const Json& event : Events("analytics")) {
    if (event["event"] == "RecordDesignEvent" && event["eventId"] == "IdleGame:10_seconds:cp_-1") {
      ++idleReports;
      EXPECT_GT(event["time"].get<double>(), 10.0);
    }
  }
  EXPECT_EQ(idleReports, 1);

  ExpectPlayTimeWithoutTheStayAway(FRAMES);
}

TEST_F(HeadlessSessionTest, WithoutConsentLeavingSchedulesNothing) {
  ASSERT_EQ(Run(RETURN_FRAME + 20), 0) << Output();
  int registered = 0;
  for (const Json& event : Events("notifications")) {
    EXPECT_NE(event["event"], "Schedule") << event.dump();
    if (event["event"] == "RegisterChannel") ++registered;
  }
  EXPECT_EQ(registered, 1);
  ExpectPlayTimeWithoutTheStayAway(RETURN_FRAME + 20);
}

}  // namespace
}  // namespace vantu
