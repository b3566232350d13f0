// The legacy analytics facade: its record is written at the first move to the background after
// the start-up marked it, once for two backgrounds without a resume, with the replay map rebuilt
// from its two lists; the engine's remote setting is copied in without a write; unreadable and
// mismatched records start clean or keep their pairs; and its hooks send nothing.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "src/economy/SessionManager.h"
#include "src/economy/UserPrefs.h"
#include "src/services/upper/AnalyticsController.h"
#include "tests/services/upper/AnalyticsFixture.h"

namespace game {
namespace {

using engine::LogLevel;
using Json = nlohmann::ordered_json;

// Drives the analytics facade through application pauses and looks at the record it keeps under
// this key. The facade loads the record when Instance first creates it, StartedGame or ResumedGame
// marks it as changed, and the next background writes it if it is marked. Pauses reach the facade
// by way of the session component made in SetUp, and remote values by way of the fake settings
// service. A test that expects a write therefore has to mark the record first, and one that
// expects none leaves it unmarked or deletes the key to make a second write visible.
constexpr const char* KEY = "StoredAnalyticsData";

// Holds remote values in memory and lets a test deliver an update at a moment of its choosing.
class FakeRemoteSettings : public engine::RemoteSettingsService {
 public:
  bool HasKey(const std::string& key) const override { return values.contains(key); }
  int GetInt(const std::string& key, int defaultValue) const override {
    auto found = values.find(key);
    return found == values.end() ? defaultValue : found->second;
  }
  // Replaces the whole set, so keys from an earlier update are gone unless repeated. The values
  // are in place before the event is raised, because a listener reads them back through HasKey and
  // GetInt.
  void Update(std::map<std::string, int> newValues) {
    values = std::move(newValues);
    OnUpdated.Raise();
  }
  std::map<std::string, int> values;
};

class AnalyticsControllerTest : public testing::AnalyticsFixture {
 protected:
  void SetUp() override {
    AnalyticsFixture::SetUp();
    auto owned = std::make_unique<FakeRemoteSettings>();
    // Ownership moves to the platform services on the next line; this plain pointer is kept so
    // that a test can still send updates.
    settings = owned.get();
    // Installed before a test first asks for the facade, so the facade finds this service when it
    // is created.
    engine::PlatformServices::Get().SetRemoteSettings(std::move(owned));
    session = engine::GameObject::Create("SessionManager")->AddComponent<SessionManager>();
  }

  void Background() { session->OnApplicationPause(true); }
  void Resume() { session->OnApplicationPause(false); }
  // With no record stored the default text parses to a JSON null, where an empty text would make
  // the parser throw. The ordered JSON type keeps the keys as stored, which the comparison of
  // dumped text relies on.
  Json Stored() const { return Json::parse(UserPrefs::GetString(KEY, "null")); }

  FakeRemoteSettings* settings = nullptr;
  SessionManager* session = nullptr;
};

TEST_F(AnalyticsControllerTest, FirstBackgroundAfterStartWritesTheDefaults) {
  AnalyticsController* facade = AnalyticsController::Instance();
  EXPECT_NE(engine::GameObject::Find("AnalyticsController"), nullptr);
  // A full pause and resume before StartedGame, to show that going to the background does not
  // write by itself.
  Background();
  Resume();
  EXPECT_FALSE(UserPrefs::HasKey(KEY)) << "nothing is marked before the start-up finishes";

  facade->StartedGame(12);
  Background();
  const Json expected = Json::parse(R"({"LastUnlockedLevel": 0, "UnlockedLevelsCount": 0,
      "totalStars": 0, "AppQuitCount": 0, "AppStartCount": 0, "WatchRecordCount": 0,
      "FeedbackCount": 0, "UpgradeOpenCount": 0, "WatchRaceCount": 0, "RewardedAdTotalCount": 0,
      "RewardedAdDayCount": 0, "RewardedAdLastTime": 0, "SessionStatusOnQuit": 0,
      "levelReplayCountKeys": [], "levelReplayCountValues": [], "BackgroundTimeForQuitGame": 3000})");
  EXPECT_EQ(Stored(), expected);
  // In this order: the field order is the stored text's.
  EXPECT_EQ(Stored().dump(), expected.dump());
}

TEST_F(AnalyticsControllerTest, TwoBackgroundsWithoutAResumeWriteOnce) {
  AnalyticsController* facade = AnalyticsController::Instance();
  facade->StartedGame(3);
  Background();
  ASSERT_TRUE(UserPrefs::HasKey(KEY));
  // Removes what the first background wrote, so that a second write would bring the key back.
  UserPrefs::DeleteKey(KEY);
  // Back outside the menu: the game is not told it resumed, so nothing is marked.
  Resume();
  Background();
  EXPECT_FALSE(UserPrefs::HasKey(KEY));
  Resume();
  // This call marks the record again; the session's resume above did not, so only the background
  // after this one writes.
  facade->ResumedGame(3);
  Background();
  EXPECT_TRUE(UserPrefs::HasKey(KEY));
}

TEST_F(AnalyticsControllerTest, ReplayListsArePairedIntoTheMapAndWrittenBack) {
  // Keys and values are paired by position and written back in key order: 30 with 5 and 4 with 2
  // come out as [4, 30] and [2, 5]. Lists of unequal length log one error and keep the pairs that
  // exist, so three keys and one value leave 1 with 7. A repeated key is no error and its last
  // value wins, so 4 ends with 2.
  const struct {
    const char* keys;
    const char* values;
    bool logged;
    const char* keysAfter;
    const char* valuesAfter;
  } cases[] = {
      {"[30, 4]", "[5, 2]", false, "[4, 30]", "[2, 5]"},
      {"[1, 2, 3]", "[7]", true, "[1]", "[7]"},
      {"[9]", "[1, 2]", true, "[9]", "[1]"},
      {"[4, 4]", "[1, 2]", false, "[4]", "[2]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // The record is read only when the facade is created, so each round drops the old instance and
    // its game object to make Instance load the new text.
    Singles::ResetForTests();
    if (engine::GameObject* old = engine::GameObject::Find("AnalyticsController")) {
      engine::DestroyImmediate(old);
    }
    UserPrefs::SetString(KEY, std::string(R"({"AppStartCount": 4, "levelReplayCountKeys": )") +
                                  c.keys + R"(, "levelReplayCountValues": )" + c.values + "}");
    // Capture starts before Instance, because the mismatch is logged while the record loads.
    engine::LogCapture log;
    AnalyticsController* facade = AnalyticsController::Instance();
    EXPECT_EQ(log.Count(LogLevel::Error), c.logged ? 1u : 0u);
    // Marks the record; without it the background below would leave the stored text as it was and
    // the rebuilt lists could not be seen.
    facade->StartedGame(1);
    Background();
    EXPECT_EQ(Stored()["levelReplayCountKeys"], Json::parse(c.keysAfter));
    EXPECT_EQ(Stored()["levelReplayCountValues"], Json::parse(c.valuesAfter));
    EXPECT_EQ(Stored()["AppStartCount"], 4) << "the other fields are kept";
    // The session component is shared by all rounds, so it is brought back to the foreground
    // before the next one pauses it.
    Resume();
  }
}

TEST_F(AnalyticsControllerTest, RemoteSettingIsCopiedWithoutMarkingAChange) {
  AnalyticsController* facade = AnalyticsController::Instance();
  // The value 10 under this spelling is ignored and the default of 3000 stays; the 120 sent under
  // the other spelling is taken.
  settings->Update({{"MinimumBackgroundTime_For_QuitGame", 10}});
  EXPECT_EQ(facade->PersistentData().BackgroundTimeForQuitGame, 3000) << "the key is Minumum";
  settings->Update({{"MinumumBackgroundTime_For_QuitGame", 120}});
  EXPECT_EQ(facade->PersistentData().BackgroundTimeForQuitGame, 120);
  EXPECT_FALSE(facade->PersistentData().IsMarked());
  Background();
  EXPECT_FALSE(UserPrefs::HasKey(KEY));

  Resume();
  // The copied 120 reaches the store only now, carried along when the start-up marks the record.
  facade->StartedGame(1);
  Background();
  EXPECT_EQ(Stored()["BackgroundTimeForQuitGame"], 120);
}

TEST_F(AnalyticsControllerTest, AnUnreadableRecordStartsFromTheDefaults) {
  // Broken JSON, a text where a number goes, a number where a list goes, and a list in place of
  // the record. Unlike lists of unequal length, these drop the whole record and not just a part.
  for (const char* text :
       {"{", R"({"AppStartCount": "four"})", R"({"levelReplayCountKeys": 3})", "[]"}) {
    SCOPED_TRACE(text);
    Singles::ResetForTests();
    if (engine::GameObject* old = engine::GameObject::Find("AnalyticsController")) {
      engine::DestroyImmediate(old);
    }
    UserPrefs::SetString(KEY, text);
    engine::LogCapture log;
    AnalyticsController* facade = AnalyticsController::Instance();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, KEY));
    EXPECT_EQ(facade->PersistentData().AppStartCount, 0);
    EXPECT_EQ(facade->PersistentData().BackgroundTimeForQuitGame, 3000);
    Background();
    EXPECT_EQ(UserPrefs::GetString(KEY, ""), text) << "unmarked: left as found";
    Resume();
  }
}

TEST_F(AnalyticsControllerTest, HooksSendAndStoreNothing) {
  AnalyticsController* facade = AnalyticsController::Instance();
  facade->LogGarageHelpShow(3);
  facade->LogRateUs(5);
  facade->LogSkipForward(3, 2, 1);
  facade->LogRewardedAd(AdPlacement::Revive, AnalyticsController::RewardedAdState::Start);
  facade->LogRewardedAdClick(AdPlacement::Revive);
  facade->LogInterstitialAd(AdPlacement::Int_Idle);
  facade->LogNoSpheres(AnalyticsController::NoSpheresAction::Open, VantuSphereModels::Melon, 3);
  facade->LogSphereAquired(VantuSphereModels::Melon, 3,
                           AnalyticsController::SphereAquiredSource::Gift);
  facade->LogSBLStart(3, 3, 2, VantuSphereModels::Melon);
  facade->LogCLStart(3, 3, 2, VantuSphereModels::Melon);
  facade->LogRespawn(3, 1);
  facade->LogDebugMenuShow(3);
  // The one visible effect among these hooks is this count, and it is not written to the store
  // either.
  EXPECT_EQ(facade->DebugMenuShowCount(), 1);
  EXPECT_TRUE(analytics->designEvents.empty());
  EXPECT_TRUE(publisher->designEvents.empty());
  Background();
  // StartedGame is not called in this test, so a stored record here could only mean that one of
  // the hooks had marked it.
  EXPECT_FALSE(UserPrefs::HasKey(KEY));
}

}  // namespace
}  // namespace game
