// The backend's wire format against hand-written JSON: what each operation posts, how an answer's
// identity and data are read (served, refused, partial, broken), the level-id and leaderboard
// helpers, the addresses the transport accepts and what a log line may show of an answer.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/services/backend/BackendOperation.h"
#include "src/services/backend/BackendUtils.h"
#include "src/services/backend/OperationCheckConflict.h"
#include "src/services/backend/OperationGetFastestRace.h"
#include "src/services/backend/OperationGetLeaderboard.h"
#include "src/services/backend/OperationGetLeaderboardChallenge.h"
#include "src/services/backend/OperationGetRace.h"
#include "src/services/backend/OperationGetTime.h"
#include "src/services/backend/OperationSaveInventory.h"
#include "src/services/backend/OperationSaveProgress.h"
#include "src/services/backend/OperationSaveRace.h"
#include "src/services/backend/OperationSolveConflict.h"
#include "tests/services/backend/BackendFixture.h"

namespace game {
namespace {

// Ends in a slash because the expected addresses are built as BASE plus a path such as
// "api/gettime", which has no leading slash.
const std::string BASE = "https://example.test/Norvex.VantuSphereEvolutionBackend/";
const std::string LOGIN_JSON =
    R"({"GameCenterId":"G-7","GUID":"U-1","InstallID":"I-1","PlayerName":"Zoë","AppVersion":"1.4.2","Segment":3})";

// Filled by position, in the same order as the keys of LOGIN_JSON.
BackendLoginData Login() { return {"G-7", "U-1", "I-1", "Zoë", "1.4.2", 3}; }

// The race whose wire form is RACE_JSON. Id is left unset on purpose of the comparison: an unset
// id must be written as null, not dropped.
BackendRace Race() {
  BackendRace race;
  race.UserName = "Zoë";
  race.Track = 1004;
  race.TrackVersion = 2;
  race.RaceType = MissionTypes_old::watchRace;
  race.SphereTier = 255;
  race.SphereModel = VantuSphereModels::Cat;
  // 21.5 and 1.25 are exact in binary, so their shortest decimal text is the same for a float and
  // a double and the string comparison stays stable.
  race.SphereSpeed = 21.5f;
  race.SphereHandling = 1.25f;
  race.SphereEnergyCore = 0;
  race.Time = 61234;
  race.Respawns = 2;
  race.RaceStatus = BackendRaceStatus::FinishedFail;
  race.RaceData = "1#5#0.00000";
  return race;
}

// The enums go out as numbers: watchRace as -3, Cat as 5, FinishedFail as 3. The text must keep
// starting with {"Id":null, because the request test cuts off exactly those ten characters to put
// another id in.
const std::string RACE_JSON =
    R"({"Id":null,"UserName":"Zoë","Track":1004,"TrackVersion":2,"RaceType":-3,"SphereTier":255,)"
    R"("SphereModel":5,"SphereSpeed":21.5,"SphereHandling":1.25,"SphereEnergyCore":0,"Time":61234,)"
    R"("Respawns":2,"RaceStatus":3,"RaceData":"1#5#0.00000"})";

// Builds one operation of each type and compares its address and body as whole strings, so a
// changed key order, an extra space or an added null key fails as surely as a wrong value. Nothing
// is sent; the constructor alone has to fill postUrl and postJson.
TEST(BackendRequests, EveryOperationPostsItsPathAndCompactRecord) {
  engine::Engine engine;
  auto* owner = engine::GameObject::Create("Owner")->AddComponent<testing::AnswerListener>();
  BackendRace withId = Race();
  withId.Id = 9007199254740993;  // above 2^53: a double would round it
  // substr(10) drops {"Id":null and keeps everything from the comma before "UserName", so the two
  // texts differ in the id alone.
  const std::string raceWithId = R"({"Id":9007199254740993)" + RACE_JSON.substr(10);
  struct Case {
    std::unique_ptr<BackendOperation> operation;
    std::string path;
    std::string operationData;  // empty: none sent
  };
  std::vector<Case> cases;
  // The argument is there just for its type: callers pass a null pointer cast to the data type
  // they want, and it is never dereferenced. The resulting handlers do nothing.
  auto handler = [owner](auto* type) {
    using Data = std::remove_pointer_t<decltype(type)>;
    return BackendResponseHandler<Data>(owner, [](const Data*) {});
  };
  // An operation without request data must leave the OperationData key out altogether; the empty
  // string here stands for that, not for an empty object.
  cases.push_back({std::make_unique<OperationGetTime>(
                       BASE, Login(), handler((ResponseContentGetTimeData*)nullptr)),
                   "api/gettime", ""});
  // The quote inside the inventory has to arrive escaped, which shows that the text is encoded as
  // a JSON string and not pasted in.
  cases.push_back({std::make_unique<OperationSaveInventory>(
                       BASE, Login(), OperationSaveInventory::RequestData{"inv\"entory"}),
                   "api/saveinventory", R"({"Inventory":"inv\"entory"})"});
  // Here the race has no id yet, so the nested record carries "Id":null; the saverace case below
  // covers a race that has one.
  cases.push_back({std::make_unique<OperationSaveProgress>(
                       BASE, Login(), OperationSaveProgress::RequestData{Race(), "sealed"},
                       handler((ResponseContentSaveProgressData*)nullptr)),
                   "api/saveprogress", R"({"Race":)" + RACE_JSON + R"(,"Inventory":"sealed"})"});
  cases.push_back({std::make_unique<OperationCheckConflict>(
                       BASE, Login(), handler((ResponseContentCheckConflictData*)nullptr)),
                   "api/checkconflict", ""});
  cases.push_back({std::make_unique<OperationSolveConflict>(
                       BASE, Login(),
                       OperationSolveConflict::RequestData{LoginConflictType::DeviceChange, true}),
                   "api/solveconflict", R"({"ConflictType":2,"KeepDevice":true})"});
  cases.push_back(
      {std::make_unique<OperationSaveRace>(BASE, Login(), OperationSaveRace::RequestData{withId},
                                           handler((ResponseContentSaveRaceData*)nullptr)),
       "api/saverace", R"({"Race":)" + raceWithId + "}"});
  // A negative id beyond 2^53 checks the sign and the last digit together; through a double it
  // would become -9007199254740992.
  cases.push_back({std::make_unique<OperationGetRace>(
                       BASE, Login(), OperationGetRace::RequestData{-9007199254740993},
                       handler((ResponseContentGetRaceData*)nullptr)),
                   "api/getrace", R"({"RaceId":-9007199254740993})"});
  cases.push_back({std::make_unique<OperationGetLeaderboard>(
                       BASE, Login(), OperationGetLeaderboard::RequestData{12, 3, 25},
                       handler((ResponseContentGetLeaderboardData*)nullptr)),
                   "api/getleaderboard",
                   R"({"Track":12,"TrackVersion":3,"PositionAsPercent":25})"});
  // Unlike the plain leaderboard, which sends a whole percentage, this request keeps the fraction:
  // 37.5 must not turn into 37 or 38.
  cases.push_back({std::make_unique<OperationGetLeaderboardChallenge>(
                       BASE, Login(), OperationGetLeaderboardChallenge::RequestData{12, 3, 37.5f},
                       handler((ResponseContentGetLeaderboardChallengeData*)nullptr)),
                   "api/getleaderboardchallenge",
                   R"({"Track":12,"TrackVersion":3,"PositionAsPercent":37.5})"});
  cases.push_back({std::make_unique<OperationGetFastestRace>(
                       BASE, Login(), OperationGetFastestRace::RequestData{12, 3},
                       handler((ResponseContentGetFastestRaceData*)nullptr)),
                   "api/getfastestrace", R"({"Track":12,"TrackVersion":3})"});

  // Catches a case lost from the table, which the loop below could not notice. A new operation
  // needs both a case and a higher count.
  ASSERT_EQ(cases.size(), 10u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.operation->postUrl, BASE + c.path);
    const std::string expected =
        R"({"UserData":)" + LOGIN_JSON +
        (c.operationData.empty() ? "" : ",\"OperationData\":" + c.operationData) + "}";
    EXPECT_EQ(c.operation->postJson, expected);
  }
}

// Leaves the response's error at its default, so the case is one where the transport itself
// worked, whatever the HTTP status says.
engine::HttpResponse Served(std::string body, long status = 200) {
  engine::HttpResponse response;
  response.status = status;
  response.body = std::move(body);
  return response;
}

// Pastes content in as raw JSON, so a case can hand in data of the wrong kind. An empty content
// leaves the key out instead of writing null.
std::string Answer(int status, int loginStatus, int operationStatus, const std::string& content) {
  return R"({"Status":)" + std::to_string(status) + R"(,"LoginStatus":)" +
         std::to_string(loginStatus) + R"(,"Message":"","OperationStatus":)" +
         std::to_string(operationStatus) + (content.empty() ? "" : ",\"Content\":" + content) + "}";
}

// The GUID differs from the U-1 that Login() sends, so reading S-9 proves that the identity came
// from the answer. The tick count is odd and far above 2^53; read through a double it would lose
// its final 1.
const std::string CONTENT =
    R"({"UserData":{"GameCenterId":"","GUID":"S-9","InstallID":"R-1","PlayerName":"Zoë","AppVersion":"","Segment":0},)"
    R"("OperationData":{"Ticks":637000000000000001}})";

// Puts each answer through both of its readers: ReadLogin for the identity and the login status,
// then a new operation's ProcessResponse for the data. The two are judged separately, since an
// answer can serve one and not the other.
TEST(BackendAnswers, IdentityAndDataReachTheirReadersOnlyWhenServed) {
  engine::Engine engine;
  auto* owner = engine::GameObject::Create("Owner")->AddComponent<testing::AnswerListener>();
  struct Case {
    const char* name;
    engine::HttpResponse response;
    BackendOperation::AnswerKind kind;
    std::optional<std::string> guid;  // the identity handed to the login handling
    LoginStatus status;
    // Kept apart from ticks because a handler can be called with null: called true with no ticks
    // means it was told that there is no data.
    bool called;
    std::optional<int64_t> ticks;
  };
  engine::HttpResponse timedOut;
  timedOut.error = engine::HttpError::Timeout;
  // The three numbers given to Answer are status, login status and operation status. Several cases
  // carry full CONTENT that must still be held back: with operation status 2 the ticks are ignored
  // though present, with 0 the identity is ignored too. Without content the login status stays OK
  // but there is no identity, while a 500, in the envelope or over HTTP, turns it into Error.
  const std::vector<Case> cases = {
      {"served", Served(Answer(200, 1, 1, CONTENT)), BackendOperation::AnswerKind::Read, "S-9",
       LoginStatus::OK, true, 637000000000000001},
      {"conflict", Served(Answer(200, 2, 1, CONTENT)), BackendOperation::AnswerKind::Read, "S-9",
       LoginStatus::Conflict, true, 637000000000000001},
      {"identity only", Served(Answer(200, 1, 2, CONTENT)), BackendOperation::AnswerKind::Read,
       "S-9", LoginStatus::OK, true, std::nullopt},
      {"no data", Served(Answer(200, 1, 0, CONTENT)), BackendOperation::AnswerKind::Read,
       std::nullopt, LoginStatus::Error, true, std::nullopt},
      {"server error in the envelope", Served(Answer(500, 1, 1, CONTENT)),
       BackendOperation::AnswerKind::Read, std::nullopt, LoginStatus::Error, true, std::nullopt},
      {"server error over HTTP", Served(Answer(200, 1, 1, CONTENT), 500),
       BackendOperation::AnswerKind::Read, std::nullopt, LoginStatus::Error, true, std::nullopt},
      {"no content", Served(Answer(200, 1, 1, "")), BackendOperation::AnswerKind::Read,
       std::nullopt, LoginStatus::OK, true, std::nullopt},
      {"no status", Served(R"({"LoginStatus":1,"OperationStatus":1,"Content":)" + CONTENT + "}"),
       BackendOperation::AnswerKind::Read, std::nullopt, LoginStatus::Error, true, std::nullopt},
      {"cut short", Served(Answer(200, 1, 1, CONTENT).substr(0, 60)),
       BackendOperation::AnswerKind::Unparseable, std::nullopt, LoginStatus::Error, false,
       std::nullopt},
      {"not an object", Served("[1,2]"), BackendOperation::AnswerKind::Unparseable, std::nullopt,
       LoginStatus::Error, false, std::nullopt},
      {"data of the wrong kind", Served(Answer(200, 1, 1, R"({"OperationData":{"Ticks":"soon"}})")),
       BackendOperation::AnswerKind::Read, std::nullopt, LoginStatus::OK, false, std::nullopt},
      {"timed out", timedOut, BackendOperation::AnswerKind::TransportFailed, std::nullopt,
       LoginStatus::Error, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BackendOperation::LoginReading reading = BackendOperation::ReadLogin(c.response);
    EXPECT_EQ(reading.kind, c.kind);
    EXPECT_EQ(reading.status, c.status);
    // Both branches are spelled out as optionals so that the conditional has one type, and a
    // missing identity compares equal to the table's nullopt.
    EXPECT_EQ(reading.loginData ? std::optional<std::string>(reading.loginData->GUID)
                                : std::optional<std::string>(),
              c.guid);

    bool called = false;
    std::optional<int64_t> ticks;
    // The callback writes to locals of this loop pass, and the checks follow directly, so
    // ProcessResponse has to call it before returning.
    OperationGetTime operation(BASE, Login(), {owner, [&](const ResponseContentGetTimeData* data) {
                                                 called = true;
                                                 if (data) ticks = data->Ticks;
                                               }});
    // The client hands an answer that did not read to no one.
    if (reading.kind != BackendOperation::AnswerKind::Unparseable) {
      operation.ProcessResponse(c.response);
    }
    // Two cases expect no call for different reasons. An unparseable answer never gets to
    // ProcessResponse here, while data of the wrong kind does, and there the operation itself must
    // keep quiet.
    EXPECT_EQ(called, c.called);
    EXPECT_EQ(ticks, c.ticks);
  }
}

// Parses the records directly, without an envelope. Keys that are absent, such as TrackVersion
// here, must not make the parse fail.
TEST(BackendAnswers, ARaceMayComeWithoutAnIdOrNone) {
  ResponseContentGetRaceData withRace;
  ASSERT_TRUE(BackendOperation::ParseAnswer(
      R"({"Race":{"Id":9007199254740993,"UserName":"A","Track":4,"RaceType":8}})", withRace));
  ASSERT_TRUE(withRace.Race);
  EXPECT_EQ(withRace.Race->Id, 9007199254740993);
  EXPECT_EQ(withRace.Race->RaceType, MissionTypes_old::Record);

  ResponseContentGetRaceData noId;
  ASSERT_TRUE(BackendOperation::ParseAnswer(R"({"Race":{"UserName":"A"}})", noId));
  EXPECT_FALSE(noId.Race->Id);
  ResponseContentGetRaceData none;
  ASSERT_TRUE(BackendOperation::ParseAnswer(R"({"Race":null})", none));
  EXPECT_FALSE(none.Race);
  // One byte on the wire: a status beyond it does not read.
  BackendResponse<> answer;
  // Cut down to a byte, 256 would become 0 and pass for a real status, so the parse has to fail
  // instead.
  EXPECT_FALSE(BackendOperation::ParseAnswer(R"({"OperationStatus":256})", answer));
}

TEST(BackendUtilsTable, LevelIdsAndLeaderboardPercentages) {
  struct Track {
    int track;
    BackendUtils::BackendLevel level;
  };
  // The cases sit on both sides of the boundary: from 1000 up, 1000 is taken off and the flag is
  // set, so 1004 gives 4 and 1000 gives 0, while 999 stays as it is with the flag clear.
  for (const Track& t : std::vector<Track>{
           {1004, {4, true}}, {1000, {0, true}}, {999, {999, false}}, {1, {1, false}}}) {
    EXPECT_EQ(BackendUtils::ConvertBackendLevelID(t.track), t.level) << t.track;
  }
  EXPECT_EQ(BackendUtils::GetBackendLevelID(57), 57);

  struct Percent {
    int position, count, percent;
  };
  // The result is position * 100 / count, rounded down: 1 of 3 gives 33. A negative position, one
  // past the count, or a count of zero or less gives -1, while position 0 is valid and gives 0.
  // The last case needs arithmetic wider than 32 bits, since 2000000000 * 100 does not fit.
  for (const Percent& p : std::vector<Percent>{{5, 20, 25},
                                               {21, 20, -1},
                                               {20, 20, 100},
                                               {0, 20, 0},
                                               {1, 3, 33},
                                               {-1, 20, -1},
                                               {1, 0, -1},
                                               {0, -4, -1},
                                               {2000000000, 2000000000, 100}}) {
    EXPECT_EQ(BackendUtils::GetLeaderboardPercent(p.position, p.count), p.percent)
        << p.position << " of " << p.count;
  }
}

TEST(BackendUtilsTable, OnlyHttpsOrPlainHttpToThisMachine) {
  struct Case {
    const char* url;
    bool allowed;
  };
  for (const Case& c : std::vector<Case>{
           {"https://live.vantu-backend.invalid/Norvex.VantuSphereEvolutionBackend/", true},
           {"HTTPS://Example.test/", true},
           {"http://127.0.0.1:8080/Norvex.VantuSphereEvolutionBackend/", true},
           {"http://127.4.5.6/", true},
           {"http://localhost:1/", true},
           {"http://[::1]:9/", true},
           {"http://example.test/", false},
           {"http://10.0.0.1/", false},
           {"http://127.0.0.1.example.test/", false},
           {"http://127.0.0.1@example.test/", false},
           {"http://128.0.0.1/", false},
           {"http://127.0.0.256/", false},
           {"ftp://127.0.0.1/", false},
           {"127.0.0.1/", false},
           {"https:///path", false},
       }) {
    EXPECT_EQ(BackendUtils::IsAllowedAddress(c.url), c.allowed) << c.url;
  }
  const engine::HttpOptions options = BackendUtils::HttpOptions();
  EXPECT_EQ(options.timeoutSeconds, 15);
  EXPECT_EQ(options.connectTimeoutSeconds, 10);
  // 8 shifted left by 20 is 8388608 bytes, or 8 MiB.
  EXPECT_EQ(options.maxResponseBytes, size_t{8} << 20);
}

TEST(BackendAnswerLog, ShowsTheLengthAndABlankedBeginning) {
  // Made awkward for a simple search and replace: a space before one colon, an escaped quote
  // inside an id, and a newline at the end.
  const std::string body =
      R"({"Content":{"UserData":{"GameCenterId" : "acct-42","GUID":"5a1e-secret",)"
      R"("InstallID":"dev\"ice-1"},"x":")" +
      std::string(200, 'y') + "\n";
  const std::string shown = BackendOperation::DescribeAnswerForLog(body);
  EXPECT_TRUE(shown.starts_with(std::to_string(body.size()) + " bytes: ")) << shown;
  // "ice-1" is what follows the escaped quote in the install id; blanking that stopped at the
  // first quote character would leave it showing.
  for (const char* id : {"acct-42", "5a1e-secret", "ice-1"}) {
    EXPECT_EQ(shown.find(id), std::string::npos) << shown;
  }
  EXPECT_NE(shown.find(R"("GUID":"***")"), std::string::npos) << shown;
  // The 8 is the length of " bytes: ", so the limit applies to the shown text and not to the
  // length in front of it.
  EXPECT_LE(shown.size(),
            std::to_string(body.size()).size() + 8 + BackendOperation::LOGGED_ANSWER_CHARACTERS);
  // An id cut off by the end of the text is blanked too; nothing but printable ASCII is shown.
  const std::string cut = BackendOperation::DescribeAnswerForLog("{\"GUID\":\"5a1e-sec\x01");
  EXPECT_EQ(cut.find("5a1e"), std::string::npos) << cut;
  // Each byte outside printable ASCII becomes one question mark, so the two-byte é gives two, and
  // the count in front is of bytes, not characters.
  EXPECT_EQ(BackendOperation::DescribeAnswerForLog("\x1b[2J\xc3\xa9"), "6 bytes: ?[2J??");

  // Has to exist before the call, as it can hold just the lines logged while it is there.
  engine::LogCapture log;
  BackendOperation::LogUnparsedAnswer(body);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Backend response could not be parsed: " +
                                                        std::to_string(body.size()) + " bytes"));
  EXPECT_FALSE(log.Contains("5a1e-secret"));
}

}  // namespace
}  // namespace game
