// The backend client against the stand-in server running as its own process: every operation's
// round trip, the identity a first start gets, the two slots, the conflict flag, answers to gone
// or unfit owners, and the answers that must not reach a caller as data (server errors, identity
// only, broken, slow, oversized), and an address the transport refuses.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "src/services/backend/Backend.h"
#include "src/services/backend/BackendProgress.h"
#include "src/services/backend/BackendUtils.h"
#include "src/services/backend/ResponseContentCheckConflictData.h"
#include "src/services/backend/ResponseContentGetFastestRaceData.h"
#include "src/services/backend/ResponseContentGetLeaderboardChallengeData.h"
#include "src/services/backend/ResponseContentGetLeaderboardData.h"
#include "src/services/backend/ResponseContentGetRaceData.h"
#include "src/services/backend/ResponseContentGetTimeData.h"
#include "src/services/backend/ResponseContentSaveProgressData.h"
#include "src/services/backend/ResponseContentSaveRaceData.h"
#include "tests/services/backend/BackendFixture.h"
#include "tests/services/backend_stub/BackendStub.h"

namespace game {
namespace {

using BackendClient = testing::BackendFixture;
using Json = nlohmann::ordered_json;
// Two levels tell three outcomes apart: the outer optional is empty until the handler runs, and
// the inner one is empty when the handler was given null. That is why the tests check both "time"
// and "*time".
template <class Data>
using Answer = std::optional<std::optional<Data>>;

// Id is left unset, and the round-trip test expects it to travel as null. TrackVersion is fixed at
// 2, so queries for these races have to ask for version 2.
BackendRace Race(int32_t track, int32_t time, const std::string& name) {
  BackendRace race;
  race.UserName = name;
  race.Track = track;
  race.TrackVersion = 2;
  race.RaceType = MissionTypes_old::Finish;
  race.SphereTier = 1;
  race.SphereModel = VantuSphereModels::Melon;
  race.SphereSpeed = 19.5f;
  race.SphereHandling = 1.2f;
  race.Time = time;
  race.Respawns = 1;
  race.RaceStatus = BackendRaceStatus::Finished;
  race.RaceData = "1#3#0.00000#samples";
  return race;
}

// The stub records the body as the text it received, so it needs a parse of its own after the
// request list has been parsed.
Json Body(const Json& request) { return Json::parse(request["body"].get<std::string>()); }

// The order of the calls matters. The saves supply the races that the later queries read, and the
// recorded requests are checked by index at the end, so a call added in the middle shifts the
// indices below it.
TEST_F(BackendClient, EveryOperationRoundTrips) {
  Backend* backend = MakeBackend();
  backend->SetPlayerName("Zoë");
  backend->SetAppVersion("3.1.0");
  backend->SetSegment(2);
  // Waits for the main slot. This also serves the calls that take no handler, such as
  // SaveInventory, where no answer can be watched.
  auto until = [&] { return RunUntil([&] { return !backend->IsBusy(); }); };

  Answer<ResponseContentGetTimeData> time;
  backend->GetTime(Keep(time));
  ASSERT_TRUE(until());
  ASSERT_TRUE(time && *time);
  EXPECT_GT((*time)->Ticks, 638000000000000000);  // after 2022

  backend->SaveInventory("inventory-1");
  ASSERT_TRUE(until());

  Answer<ResponseContentSaveRaceData> saved;
  backend->SaveRace(Race(7, 50000, "Zoë"), Keep(saved));
  ASSERT_TRUE(until());
  ASSERT_TRUE(saved && *saved);
  EXPECT_EQ((*saved)->RaceId, testing::BackendStub::FIRST_RACE_ID);

  Answer<ResponseContentGetRaceData> race;
  backend->GetRace(testing::BackendStub::FIRST_RACE_ID, Keep(race));
  ASSERT_TRUE(until());
  ASSERT_TRUE(race && *race && (*race)->Race);
  EXPECT_EQ((*race)->Race->Id, testing::BackendStub::FIRST_RACE_ID);
  EXPECT_EQ((*race)->Race->RaceData, "1#3#0.00000#samples");
  EXPECT_EQ((*race)->Race->SphereModel, VantuSphereModels::Melon);
  // 19.5 has an exact binary form, so plain equality holds after the trip through text.
  EXPECT_EQ((*race)->Race->SphereSpeed, 19.5f);

  Answer<ResponseContentSaveProgressData> progress;
  backend->SaveProgress({Race(7, 40000, "Zoë"), "sealed-inventory"}, Keep(progress));
  // An upload of progress does not make IsBusy true, so waiting on "until" would return at once.
  // The answer itself is awaited instead.
  ASSERT_TRUE(RunUntil([&] { return progress.has_value(); }));
  ASSERT_TRUE(*progress);
  EXPECT_TRUE((*progress)->Success);

  Answer<ResponseContentGetFastestRaceData> fastest;
  backend->GetFastestRace(7, 2, Keep(fastest));
  ASSERT_TRUE(until());
  ASSERT_TRUE(fastest && *fastest && (*fastest)->Race);
  // The track now holds 50000 from SaveRace and 40000 from SaveProgress, so this also shows that
  // the race inside a progress upload was recorded.
  EXPECT_EQ((*fastest)->Race->Time, 40000);

  Answer<ResponseContentGetLeaderboardData> board;
  backend->GetLeaderboard(7, 2, 0, Keep(board));
  ASSERT_TRUE(until());
  ASSERT_TRUE(board && *board);
  // Both races count, although they carry the same player name. The 40000 run takes first place,
  // which leaves the race saved first, at 50000, at index 1.
  EXPECT_EQ((*board)->RaceCount, 2);
  EXPECT_EQ((*board)->UserPosition, 1);
  EXPECT_EQ((*board)->UserTime, 40000);
  ASSERT_EQ((*board)->Races.size(), 2u);
  EXPECT_EQ((*board)->Races[1].RaceId, testing::BackendStub::FIRST_RACE_ID);
  EXPECT_EQ((*board)->Races[1].PlayerName, "Zoë");

  Answer<ResponseContentGetLeaderboardChallengeData> challenge;
  backend->GetLeaderboardChallenge(7, 2, 50.0f, Keep(challenge));
  ASSERT_TRUE(until());
  ASSERT_TRUE(challenge && *challenge && (*challenge)->Race);
  // Halfway down a board of 40000 and 50000, the slower race is the one expected.
  EXPECT_EQ((*challenge)->Race->Time, 50000);

  Answer<ResponseContentCheckConflictData> conflict;
  backend->CheckConflict(Keep(conflict));
  ASSERT_TRUE(until());
  ASSERT_TRUE(conflict && *conflict);
  EXPECT_EQ((*conflict)->ConflictType, LoginConflictType::None);

  backend->SolveConflict(LoginConflictType::DeviceChange, true);
  ASSERT_TRUE(until());

  // Each call was finished before the next began, so the recorded order is the order of the calls
  // above.
  const Json requests = stub.Requests();
  const std::vector<std::string> paths = {
      "gettime",       "saveinventory",  "saverace",       "getrace",
      "saveprogress",  "getfastestrace", "getleaderboard", "getleaderboardchallenge",
      "checkconflict", "solveconflict"};
  ASSERT_EQ(requests.size(), paths.size());
  for (size_t i = 0; i < paths.size(); ++i) {
    SCOPED_TRACE(paths[i]);
    EXPECT_EQ(requests[i]["path"],
              std::string(testing::BackendStub::BASE_PATH) + "api/" + paths[i]);
    EXPECT_EQ(requests[i]["contentType"], "application/json");
    EXPECT_TRUE(requests[i]["problems"].empty()) << requests[i]["problems"].dump();
    // The user block goes with each operation, including those whose own data is empty or
    // unrelated to the player.
    const Json user = Body(requests[i])["UserData"];
    EXPECT_EQ(user["PlayerName"], "Zoë");
    EXPECT_EQ(user["AppVersion"], "3.1.0");
    EXPECT_EQ(user["Segment"], 2);
    EXPECT_EQ(user["InstallID"], backend->DebugGetCredentials().DebugGetCredentials().installID);
  }
  EXPECT_EQ(Body(requests[1])["OperationData"]["Inventory"], "inventory-1");
  EXPECT_EQ(Body(requests[2])["OperationData"]["Race"]["Track"], 7);
  EXPECT_TRUE(Body(requests[2])["OperationData"]["Race"]["Id"].is_null());
  // The raw text is searched because the id is 2^53 + 1, which a double cannot hold. An id that
  // passed through a double on its way out would read 9007199254740992 here.
  EXPECT_NE(requests[3]["body"].get<std::string>().find(R"("RaceId":9007199254740993)"),
            std::string::npos);
  EXPECT_EQ(Body(requests[4])["OperationData"]["Inventory"], "sealed-inventory");
  // Objects of this JSON type keep their members in sequence and compare in that sequence, so the
  // check fixes the order of the members as well as their values.
  EXPECT_EQ(Body(requests[6])["OperationData"],
            Json::parse(R"({"Track":7,"TrackVersion":2,"PositionAsPercent":0})"));
  EXPECT_EQ(Body(requests[7])["OperationData"]["PositionAsPercent"], 50.0);
  // DeviceChange travels as the number 2, not as its name, so renumbering the enum would change
  // what the server is told.
  EXPECT_EQ(Body(requests[9])["OperationData"],
            Json::parse(R"({"ConflictType":2,"KeepDevice":true})"));
}

TEST_F(BackendClient, AFirstStartsIdentityIsStoredWithTheFirstAnswer) {
  Backend* backend = MakeBackend();
  backend->SetPlayerName("Zoë");
  const std::string install = backend->DebugGetCredentials().DebugGetCredentials().installID;
  ASSERT_FALSE(install.empty());
  // The install id exists in memory from the start, but nothing is written until the server has
  // answered.
  EXPECT_FALSE(engine::Prefs::HasKey("UserGUID"));

  Answer<ResponseContentGetTimeData> time;
  backend->GetTime(Keep(time));
  ASSERT_TRUE(RunUntil([&] { return time.has_value(); }));
  const std::string guid = engine::Prefs::GetString("UserGUID");
  EXPECT_FALSE(guid.empty());
  EXPECT_EQ(engine::Prefs::GetString("UserInstallID"), install);
  // The stub hands back a remote install id built from the one it was sent. The two stored ids
  // therefore differ from here on, and a mix-up between them would show.
  EXPECT_EQ(engine::Prefs::GetString("UserRemoteInstallID"), "remote:" + install);
  EXPECT_EQ(engine::Prefs::GetString("UserPlayerName"), "Zoë");

  // The next start is the same player, and still sends its own install id.
  Backend* next = MakeBackend();
  Answer<ResponseContentGetTimeData> again;
  next->GetTime(Keep(again));
  ASSERT_TRUE(RunUntil([&] { return again.has_value(); }));
  const Json requests = stub.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // An empty GUID marks a player the server has not named yet. The second start sends the stored
  // one, and its InstallID is the local id rather than the "remote:" form.
  EXPECT_EQ(Body(requests[0])["UserData"]["GUID"], "");
  EXPECT_EQ(Body(requests[1])["UserData"]["GUID"], guid);
  EXPECT_EQ(Body(requests[1])["UserData"]["InstallID"], install);
}

TEST_F(BackendClient, ASecondRequestInTheMainSlotStopsTheFirst) {
  Backend* backend = MakeBackend();
  Answer<ResponseContentSaveRaceData> saved;
  backend->SaveRace(Race(3, 1000, "A"), Keep(saved));
  // The race must exist before GetRace can return it; its save is also the first of the two
  // requests counted below.
  ASSERT_TRUE(RunUntil([&] { return saved.has_value(); }));

  stub.Next("slow", 600, 1, "getrace");
  int firstCalls = 0;
  Answer<ResponseContentGetRaceData> second;
  backend->GetRace(testing::BackendStub::FIRST_RACE_ID,
                   {listener, [&](const ResponseContentGetRaceData*) { ++firstCalls; }});
  // Waits until the stub has seen the first GetRace, so the second call replaces a request already
  // under way and not one still waiting to be sent.
  ASSERT_TRUE(RunUntil([&] { return stub.Requests().size() == 2; }));
  backend->GetRace(testing::BackendStub::FIRST_RACE_ID, Keep(second));
  ASSERT_TRUE(RunUntil([&] { return second.has_value(); }));
  ASSERT_TRUE(*second && (*second)->Race);
  EXPECT_FALSE(backend->IsBusy());
  // Well past the first one's answer, had it not been stopped.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
  // The condition is the clock itself, so the result says nothing and is ignored. The point is to
  // keep frames running for 800 ms, past the 600 ms delay, so that a late answer would have its
  // chance to arrive.
  RunUntil([&] { return std::chrono::steady_clock::now() > end; });
  EXPECT_EQ(firstCalls, 0);
}

TEST_F(BackendClient, AProgressUploadRunsBesideTheMainSlot) {
  Backend* backend = MakeBackend();
  engine::GameObject* indicator = engine::GameObject::Create("Spinner");
  indicator->SetActive(false);
  backend->SetLoadingIndicator(indicator);
  // Holding back the upload's answer makes GetTime finish first, which the checks on the indicator
  // and on the missing progress answer depend on.
  stub.Next("slow", 400, 1, "saveprogress");

  Answer<ResponseContentSaveProgressData> progress;
  Answer<ResponseContentGetTimeData> time;
  backend->SaveProgress({Race(3, 1000, "A"), "inventory"}, Keep(progress));
  EXPECT_TRUE(indicator->IsActiveSelf());
  EXPECT_FALSE(backend->IsBusy()) << "the progress slot is not the main one";
  backend->GetTime(Keep(time));
  EXPECT_TRUE(backend->IsBusy());
  ASSERT_TRUE(RunUntil([&] { return time.has_value(); }));
  EXPECT_FALSE(progress.has_value());
  EXPECT_FALSE(indicator->IsActiveSelf()) << "hidden by the first to finish";
  ASSERT_TRUE(RunUntil([&] { return progress.has_value(); }));
  ASSERT_TRUE(*progress);
  EXPECT_TRUE((*progress)->Success);
  ASSERT_TRUE(*time);
}

TEST_F(BackendClient, TheIdentityIsHandledBeforeTheAnswerSoTheAnswerMayStartTheNext) {
  Backend* backend = MakeBackend();
  // Starts as true, so the false expected below can come only from the handler having run.
  bool busyInAnswer = true;
  std::string guidInAnswer;
  Answer<ResponseContentGetTimeData> next;
  backend->GetTime({listener, [&](const ResponseContentGetTimeData*) {
                      busyInAnswer = backend->IsBusy();
                      guidInAnswer = backend->DebugGetCredentials().DebugGetCredentials().guid;
                      // Starting a request inside a handler works because the main slot was
                      // released before the handler was called. Were it released afterwards, that
                      // release would hit the new request.
                      backend->GetTime(Keep(next));
                    }});
  ASSERT_TRUE(RunUntil([&] { return next.has_value(); }));
  EXPECT_FALSE(busyInAnswer);
  EXPECT_FALSE(guidInAnswer.empty());
  EXPECT_TRUE(*next);
}

TEST_F(BackendClient, TheConflictEventFiresOnceAndOnlyOkClearsTheFlag) {
  // Both installs in this test use this account, which is what lets the server connect them.
  signIn->SignIn("acct-1", "Roller");
  Backend* first = MakeBackend();
  Answer<ResponseContentGetTimeData> time;
  first->GetTime(Keep(time));
  ASSERT_TRUE(RunUntil([&] { return time.has_value(); }));
  EXPECT_FALSE(first->HaveUserConflict());
  const std::string account = first->DebugGetCredentials().DebugGetCredentials().guid;
  ASSERT_FALSE(account.empty());

  // A second install of the same account.
  engine::Prefs::DeleteAll();
  // With the store wiped, this backend starts with a new install id and no GUID, while the fake
  // platform account stays signed in.
  Backend* second = MakeBackend();
  int found = 0;
  second->OnUserConflictJustFound.Add([&] { ++found; });
  // Returns the answer with its outer level, so "*ask()" tells whether data came (true) or the
  // handler was given null (false).
  auto ask = [&] {
    Answer<ResponseContentGetTimeData> answer;
    second->GetTime(Keep(answer));
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    return answer;
  };
  EXPECT_FALSE(*ask()) << "an install in conflict is served its identity only";
  EXPECT_TRUE(second->HaveUserConflict());
  // A second answer that reports the same conflict must not raise the event again, hence the count
  // of 1.
  ask();
  EXPECT_EQ(found, 1);

  stub.Next("status500");
  ask();
  EXPECT_TRUE(second->HaveUserConflict()) << "an error leaves the flag";

  Answer<ResponseContentCheckConflictData> conflict;
  second->CheckConflict(Keep(conflict));
  ASSERT_TRUE(RunUntil([&] { return conflict.has_value(); }));
  // Unlike GetTime, this operation gets its data while the conflict stands; the player needs it to
  // choose a side.
  ASSERT_TRUE(*conflict);
  EXPECT_EQ((*conflict)->ConflictType, LoginConflictType::DeviceChange);
  EXPECT_EQ((*conflict)->GUID, account);

  second->SolveConflict(LoginConflictType::DeviceChange, true);
  ASSERT_TRUE(RunUntil([&] { return !second->IsBusy(); }));
  // The answer to SolveConflict already clears the flag, with no further request needed.
  EXPECT_FALSE(second->HaveUserConflict());
  EXPECT_EQ(second->DebugGetCredentials().DebugGetCredentials().guid, account)
      << "this device now holds the account";
  EXPECT_TRUE(*ask());
  EXPECT_EQ(found, 1);
}

TEST_F(BackendClient, AGoneOwnerHearsNothingAndAnOwnerMustBeAnEngineObject) {
  Backend* backend = MakeBackend();
  // An owner of its own, so that destroying it leaves the shared listener alive for the other
  // requests.
  auto* owner = engine::GameObject::Create("Owner")->AddComponent<testing::AnswerListener>();
  // The delay keeps the answer away until the owner has been destroyed.
  stub.Next("slow", 200);
  bool called = false;
  backend->GetTime({owner, [&](const ResponseContentGetTimeData*) { called = true; }});
  engine::DestroyImmediate(owner->GetGameObject());
  // No handler will report the end, so the slot is watched instead.
  ASSERT_TRUE(RunUntil([&] { return !backend->IsBusy(); }));
  EXPECT_FALSE(called);
  EXPECT_FALSE(engine::Prefs::GetString("UserGUID").empty()) << "the identity is still taken";

  struct Plain {
    void OnTime(const ResponseContentGetTimeData*) {}
  } plain;
  // The owner is checked when the call is made. An owner that is no engine object, or is null as
  // in the next case, throws before the slot is taken.
  EXPECT_THROW(backend->GetTime({&plain, &Plain::OnTime}), std::invalid_argument);
  testing::AnswerListener* none = nullptr;
  EXPECT_THROW(backend->GetRace(1, {none, [](const ResponseContentGetRaceData*) {}}),
               std::invalid_argument);
  EXPECT_FALSE(backend->IsBusy());
  // A request wrongly queued by the refused calls could go out in this frame. The count of 1 is
  // the GetTime from the start of the test.
  engine.RunFrame();
  EXPECT_EQ(stub.Requests().size(), 1u) << "nothing more was sent";
}

TEST_F(BackendClient, AnswersThatMustNotReachACallerAsData) {
  Backend* backend = MakeBackend();
  Answer<ResponseContentGetTimeData> first;
  // An ordinary exchange first, so that real ids exist to search the log for later.
  backend->GetTime(Keep(first));
  ASSERT_TRUE(RunUntil([&] { return first.has_value(); }));
  const std::string guid = engine::Prefs::GetString("UserGUID");
  const std::string install = engine::Prefs::GetString("UserInstallID");
  ASSERT_FALSE(guid.empty());

  struct Case {
    const char* answer;
    bool identityTaken;
  };
  for (const Case& c : {Case{"status500", false}, Case{"userDataOnly", true}}) {
    SCOPED_TRACE(c.answer);
    // The key is removed for each row, so finding it afterwards proves that this row's answer
    // wrote it. An error leaves it missing; an answer with identity alone restores it, though the
    // caller still gets null.
    engine::Prefs::DeleteKey("UserGUID");
    stub.Next(c.answer);
    Answer<ResponseContentGetTimeData> time;
    backend->GetTime(Keep(time));
    ASSERT_TRUE(RunUntil([&] { return time.has_value(); }));
    EXPECT_FALSE(*time) << "the data stays with the server";
    EXPECT_EQ(engine::Prefs::HasKey("UserGUID"), c.identityTaken);
  }

  // Broken: logged without the ids it carries, and heard by no one.
  engine::LogCapture log;
  stub.Next("unparseable");
  bool called = false;
  backend->GetTime({listener, [&](const ResponseContentGetTimeData*) { called = true; }});
  // A broken answer frees the slot without calling the handler, so waiting for the handler would
  // run into the ten-second limit.
  ASSERT_TRUE(RunUntil([&] { return !backend->IsBusy(); }));
  EXPECT_FALSE(called);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Backend response could not be parsed: "));
  for (const engine::LogEntry& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find(guid), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find(install), std::string::npos) << entry.message;
  }

  // Too big: refused by the transport, so a failed exchange.
  stub.Next("oversized");
  Answer<ResponseContentGetTimeData> big;
  backend->GetTime(Keep(big));
  // Here the handler does run, with null: a failed exchange is reported to the caller, in contrast
  // to the broken answer above.
  ASSERT_TRUE(RunUntil([&] { return big.has_value(); }));
  EXPECT_FALSE(*big);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "answer too large"));
}

TEST_F(BackendClient, ASlowAnswerRunsIntoTheTimeOut) {
  Backend* backend = MakeBackend();
  engine::HttpOptions options = BackendUtils::HttpOptions();
  // The manual clock stands still while RunUntil waits, so this limit has to run out in real time:
  // 0.3 seconds against an answer held back for 5000 ms.
  options.timeoutSeconds = 0.3f;
  backend->Debug_SetHttpOptions(options);
  stub.Next("slow", 5000);
  engine::LogCapture log;
  Answer<ResponseContentGetTimeData> time;
  backend->GetTime(Keep(time));
  ASSERT_TRUE(RunUntil([&] { return time.has_value(); }));
  EXPECT_FALSE(*time);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "timed out"));
  EXPECT_FALSE(backend->IsBusy());
  // The store began empty, so a missing key shows that a timed-out exchange saved no identity.
  EXPECT_FALSE(engine::Prefs::HasKey("UserGUID"));
}

TEST_F(BackendClient, APlainHttpAddressElsewhereIsRefusedBeforeAnythingIsSent) {
  // The address is read from the settings file, so it must be written before the backend is made.
  UseBaseAddress("http://example.test/Norvex.VantuSphereEvolutionBackend/");
  Backend* backend = MakeBackend();
  engine::LogCapture log;
  Answer<ResponseContentGetTimeData> time;
  backend->GetTime(Keep(time));
  // No frame has run since the call, so the handler was called from inside GetTime. Callers must
  // be ready for an answer before the call returns.
  ASSERT_TRUE(time.has_value()) << "answered at once";
  EXPECT_FALSE(*time);
  EXPECT_FALSE(backend->IsBusy());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused to post to http://example.test/"));
  EXPECT_TRUE(stub.Requests().empty());
}

TEST_F(BackendClient, ACopyPlacedInASceneStartsFresh) {
  Backend* original = MakeBackend();
  int found = 0;
  original->OnUserConflictJustFound.Add([&] { ++found; });
  original->SetGUID("U-original");
  Backend* copy = engine::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  // Subscribers stay with the original; a copy that kept them would report its conflicts to
  // listeners that never subscribed to it.
  EXPECT_EQ(copy->OnUserConflictJustFound.Count(), 0u);
  EXPECT_EQ(copy->DebugGetCredentials().DebugGetCredentials().guid, "U-original")
      << "read from the store at its own start";
  Answer<ResponseContentGetTimeData> time;
  copy->GetTime(Keep(time));
  ASSERT_TRUE(RunUntil([&] { return time.has_value(); }));
  EXPECT_TRUE(*time);
}

TEST_F(BackendClient, AnUnconfiguredBuildNamesNoRealHost) {
  engine::Prefs::DeleteAll();
  // The fixture's setup wrote this file with the stub's address, so it has to go before the
  // defaults can show.
  std::filesystem::remove(temp.Path() / BackendSettings::FILE_NAME);
  Backend* backend = MakeBackend();
  EXPECT_EQ(backend->GetBaseAddress(), BackendSettings::DEFAULT_LIVE);
  EXPECT_TRUE(backend->GetBaseAddress().starts_with("https://"));
  // The top-level domain "invalid" is reserved and never resolves, so a build nobody configured
  // cannot reach a server by accident.
  EXPECT_NE(backend->GetBaseAddress().find(".invalid/"), std::string::npos);
  // Written for the developer to edit.
  const BackendSettings written = BackendSettings::Load(temp.Path());
  EXPECT_EQ(written.testBaseAddress, BackendSettings::DEFAULT_TEST);
  // A number where text is expected must lead to the default address, not to a failed start.
  temp.Write(BackendSettings::FILE_NAME, "{\"liveBaseAddress\": 5}");
  EXPECT_EQ(MakeBackend()->GetBaseAddress(), BackendSettings::DEFAULT_LIVE);
}

}  // namespace
}  // namespace game
