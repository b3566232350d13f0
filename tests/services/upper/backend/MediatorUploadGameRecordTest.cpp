// The game-record upload flow: its refusals in their order with their messages, the class-wide
// memory of the last accepted upload, and an accepted upload that sends the race through the
// scene's Backend and reports the server's id (or -1).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Time.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/GameRecord.h"
#include "src/services/upper/backend/MediatorUploadGameRecord.h"
#include "tests/services/backend_stub/BackendStub.h"
#include "tests/services/upper/backend/BackendUpperFixture.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* CHEATING = "Game record will not be sent to server (CHEATING)";
constexpr const char* ALREADY_SENT = "Game record will not be sent to server (ALREADY SENT)";
constexpr const char* FLOODING = "Game record will not be sent to server (FLOODING)";
constexpr const char* TIME_EXCEEDED = "Game record will not be sent to server (TIME EXCEEDED)";
// The refusal tests create no Backend, so an upload that passes the checks ends with this message.
// It therefore marks an accepted upload in the table below.
constexpr const char* NO_BACKEND = "no Backend in the scene";

class UploadFlow : public testing::BackendUpperFixture {
 protected:
  void SetUp() override {
    BackendUpperFixture::SetUp();
    // Level 12 is the level that the uploads carry and that the remembered upload is compared
    // with.
    economy.StartSession(12);
    Advance(10, 1);  // real time since start-up well past the flood window
  }

  // The race id the flow reported, none while it runs.
  std::optional<int64_t> Upload(int timeInMilliseconds, BackendRaceStatus status) {
    // The callback writes into this local variable, so the helper suits flows that end inside
    // Create, as they do without a Backend. A test that waits for an answer keeps its own
    // variable.
    std::optional<int64_t> reported;
    GameRecord record;
    MediatorUploadGameRecord::Create(shared, record, timeInMilliseconds, 1, status,
                                     [&reported](int64_t id) { reported = id; });
    return reported;
  }
};

TEST_F(UploadFlow, RefusalsComeInTheirOrder) {
  using S = BackendRaceStatus;
  struct Case {
    const char* name;
    bool cheating;
    S status;
    int time;
    bool sameAsLast;  // the last accepted upload had this time and level
    float secondsSinceLast;
    const char* message;  // the refusal, or NO_BACKEND for an accepted one
  };
  // Several rows break more than one rule and expect the message of the first: cheating, then
  // already sent, then flooding, then length. The flood window ends somewhere between 1.2 and 1.6
  // s. 600000 ms pass and 600001 do not. A finished run may repeat itself, even after 0.1 s.
  const std::vector<Case> cases = {
      {"clean abandoned run", false, S::Quit, 50000, false, 5, NO_BACKEND},
      {"cheating", true, S::Finished, 50000, false, 5, CHEATING},
      {"cheating before everything", true, S::Quit, 700000, true, 0.1f, CHEATING},
      {"abandoned twice", false, S::Quit, 50000, true, 5, ALREADY_SENT},
      {"twice before flooding", false, S::AppQuit, 50000, true, 0.1f, ALREADY_SENT},
      {"flooding", false, S::Quit, 51000, false, 1.2f, FLOODING},
      {"past the flood window", false, S::Quit, 51000, false, 1.6f, NO_BACKEND},
      {"flooding before the length", false, S::FinishedFail, 700000, false, 1.2f, FLOODING},
      {"a finished run repeats", false, S::Finished, 50000, true, 0.1f, NO_BACKEND},
      {"ten minutes", false, S::Finished, 600000, false, 5, NO_BACKEND},
      {"past ten minutes", false, S::Finished, 600001, false, 5, TIME_EXCEEDED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flag is shared by the whole program, so each row sets it and does not inherit the value
    // of the row before.
    DeveloperFlags::Get().cheatingUsed = c.cheating;
    const float now = engine::Time::RealtimeSinceStartup();
    // The remembered run time equals the row's time in either case; only the level, 12 or 11,
    // decides whether the upload counts as the same.
    MediatorUploadGameRecord::LastUpload() = {now - c.secondsSinceLast,
                                              c.sameAsLast ? 12.0f : 11.0f, c.time};
    engine::LogCapture log;
    EXPECT_EQ(Upload(c.time, c.status), -1) << "ended at once";
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log.Entries()) lines.push_back(entry.message);
    // Exactly one line means that the checks stop at the first refusal.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.message), std::string::npos) << lines[0];
    // This compares pointers, not text. It works because the accepted rows hold NO_BACKEND itself;
    // a copy of the text written into a row need not match.
    const bool accepted = c.message == NO_BACKEND;
    const MediatorUploadGameRecord::Uploads& last = MediatorUploadGameRecord::LastUpload();
    EXPECT_EQ(last.lastUploadedLevel, accepted ? 12.0f : (c.sameAsLast ? 12.0f : 11.0f));
    // No frame runs between reading the time and the upload, so an accepted one stores exactly
    // this value. A refused one leaves the earlier time.
    EXPECT_EQ(last.lastUploadedTime == now, accepted);
  }
  EXPECT_TRUE(shared.mediatorManager->DebugGetMediators().empty()) << "every flow ended";
}

TEST_F(UploadFlow, TheLastAcceptedUploadIsRememberedForTheWholeRun) {
  EXPECT_EQ(Upload(42000, BackendRaceStatus::Finished), -1);
  EXPECT_EQ(Upload(42000, BackendRaceStatus::Finished), -1);
  engine::LogCapture log;
  // Two seconds are past the flood window, so the refusal that follows can only come from the
  // repeated run. The earlier uploads were finished runs, yet they count against an abandoned one
  // with the same time and level.
  Advance(2, 1);
  Upload(42000, BackendRaceStatus::Quit);
  EXPECT_TRUE(log.Contains(ALREADY_SENT));
  EXPECT_EQ(MediatorUploadGameRecord::LastUpload().lastUploadedRunTime, 42000);
  EXPECT_FALSE(log.Contains(FLOODING));
}

TEST_F(UploadFlow, AnAcceptedUploadSendsTheRaceAndReportsItsId) {
  economy.SetPlayerName("Zoë");
  MakeBackend();
  std::optional<int64_t> reported;
  GameRecord record = GameRecord::FromText("1#5#recording");
  MediatorUploadGameRecord* flow =
      MediatorUploadGameRecord::Create(shared, record, 61234, 3, BackendRaceStatus::Finished,
                                       [&reported](int64_t id) { reported = id; });
  // With a Backend in the scene, the flow stays open after Create and reports only when the answer
  // has arrived.
  EXPECT_FALSE(reported) << "waits for the answer";
  EXPECT_EQ(flow->uploadedRace.Time, 61234);
  ASSERT_TRUE(RunUntil([&] { return reported.has_value(); }));
  EXPECT_EQ(*reported, testing::BackendStub::FIRST_RACE_ID);
  EXPECT_TRUE(shared.mediatorManager->DebugGetMediators().empty());

  const Json requests = stub.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0]["path"].get<std::string>().ends_with("api/saverace"));
  const Json race = Json::parse(requests[0]["body"].get<std::string>())["OperationData"]["Race"];
  EXPECT_EQ(race["Track"], 12);
  EXPECT_EQ(race["UserName"], "Zoë");
  EXPECT_EQ(race["Time"], 61234);
  EXPECT_EQ(race["Respawns"], 3);
  // The status travels as a number, and Finished is 0.
  EXPECT_EQ(race["RaceStatus"], 0);
  EXPECT_EQ(race["RaceData"], "1#5#recording");

  // An answer without data ends the flow with -1.
  stub.Next("status500");
  Advance(2, 1);
  reported.reset();
  MediatorUploadGameRecord::Create(shared, record, 61000, 3, BackendRaceStatus::Finished,
                                   [&reported](int64_t id) { reported = id; });
  ASSERT_TRUE(RunUntil([&] { return reported.has_value(); }));
  // A failed request reports -1, the same value as a refusal, so the caller cannot tell the two
  // apart by the id.
  EXPECT_EQ(*reported, -1);
}

}  // namespace
}  // namespace game
