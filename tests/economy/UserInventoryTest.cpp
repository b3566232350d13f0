// The sealed saved inventory: defaults, stored format, round trips, and what happens to stored
// records the game cannot use.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/WallClock.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "src/economy/Crypto.h"
#include "src/economy/SaveBackups.h"
#include "src/economy/SealSettings.h"
#include "src/economy/UserInventory.h"
#include "src/economy/UserRacesLevelData.h"
#include "tests/economy/SaveDataFixture.h"

namespace game {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;
using json = nlohmann::ordered_json;

// The clock is pinned to one instant, so the modified field can be compared exactly instead of
// within a tolerance.
constexpr int64_t SAVE_TICKS = 639000000000000000LL;

class UserInventoryTest : public SaveDataFixture {
 protected:
  // The base fixture is set up first, and the fixed clock goes in before a test body creates an
  // inventory. The lambda needs no capture because SAVE_TICKS is a constant.
  void SetUp() override {
    SaveDataFixture::SetUp();
    engine::WallClock::SetSource([] { return SAVE_TICKS; });
  }

  // Cuts the seal off the end and parses the rest without checking the seal, so it also accepts a
  // text whose seal is wrong. What remains must be valid JSON, or parse throws and fails the test.
  // The ordered json type keeps the keys in the order they were written.
  static json Payload(const std::string& sealed) {
    return json::parse(sealed.substr(0, sealed.size() - Crypto::SEAL_LENGTH));
  }

  static std::string Stored() { return Prefs::GetString(UserInventory::STORAGE_KEY); }

  // A record the game wrote, changed by edit, sealed again.
  static std::string Resealed(const std::string& sealed, const std::function<void(json&)>& edit) {
    // The seal is computed over the edited text, so the result passes the seal check and can only
    // be refused for its content. dump() without arguments writes compact JSON, the same form the
    // game stores.
    json payload = Payload(sealed);
    edit(payload);
    return Crypto::ConvertToSecuredText(payload.dump());
  }
};

TEST_F(UserInventoryTest, AFirstLaunchHasTheDefaultResource) {
  const json resource = json::parse(*engine::Resources::LoadText("Settings/UserInventory"));
  // These checks come before the comparison below, which would prove little if the resource held
  // no real defaults.
  ASSERT_EQ(resource["version"], 666);
  ASSERT_FALSE(resource["spheres"].empty());
  ASSERT_FALSE(resource["environments"].empty());
  auto inventory = UserInventory::CreateInstance();
  EXPECT_FALSE(inventory->corrupted);
  EXPECT_FALSE(inventory->RejectedText());
  const json written = Payload(inventory->ToSecuredJson());
  for (const auto& [key, value] : resource.items()) {
    // The time stamp comes from the clock and not from the resource, so it is left out here and
    // checked on its own after the loop.
    if (key != "modified") {
      EXPECT_EQ(written[key], value) << key;
    }
  }
  EXPECT_EQ(inventory->modified, SAVE_TICKS);
  // The spheres and environments that a new player starts with do not count as progress.
  EXPECT_TRUE(inventory->IsEmpty());
}

TEST_F(UserInventoryTest, TheConstructorFillsWhatTheResourceLeavesOut) {
  engine::testing::TempFolder content;
  // The resource root is shared by the whole process. It is remembered here and put back right
  // after the construction, so that later tests read the real content again.
  const std::filesystem::path root = engine::Resources::Root();
  engine::Resources::SetRoot(content.Path());
  // Only three keys are given. The 5 coins show that the constructor reads the resource, and the
  // four values checked after them can only come from the constructor's own defaults.
  content.Write("Settings/UserInventory.json", R"({"version":666,"coins":5,"spheres":[1]})");
  UserInventory inventory;
  engine::Resources::SetRoot(root);
  EXPECT_EQ(inventory.coins, 5);
  EXPECT_EQ(inventory.wofPlayLevelID, 1);
  EXPECT_EQ(inventory.tournamentPosition, 1000);
  EXPECT_EQ(inventory.roadTrip, -1);
  EXPECT_EQ(inventory.appVersion, "");
}

TEST_F(UserInventoryTest, TheStoredTextIsCompactJsonInFieldOrderWithALowerCaseSeal) {
  auto inventory = UserInventory::CreateInstance();
  inventory->Save();
  const std::string stored = Stored();
  // The raw text is needed here, because Payload returns parsed JSON, in which spacing is lost.
  // The last 32 characters are the seal.
  const std::string payload = stored.substr(0, stored.size() - 32);
  // The search also looks inside string values, so it passes only while the defaults hold no text
  // with a space in it.
  EXPECT_EQ(payload.find_first_of(" \n\t"), std::string::npos);
  // rfind with position 0 can match only at the very start, so a result of 0 means the payload
  // begins with this text. It also pins that version and modified are written as bare numbers and
  // that an empty appVersion is written rather than left out.
  EXPECT_EQ(payload.rfind("{\"version\":666,\"appVersion\":\"\",\"modified\":" +
                              std::to_string(SAVE_TICKS) + ",\"playerName\":",
                          0),
            0u);
  std::vector<std::string> keys;
  // The parsed value gets a name because items() only refers to it and does not keep a temporary
  // alive during the loop.
  const json parsed = json::parse(payload);
  for (const auto& item : parsed.items()) keys.push_back(item.key());
  // This list is the stored format. Names are compared letter by letter and in order, so adding,
  // renaming or moving a stored field fails here until the list is changed as well.
  const std::vector<std::string> expected = {"version",
                                             "appVersion",
                                             "modified",
                                             "playerName",
                                             "visitedTiktok",
                                             "visitedInstagram",
                                             "visitedDiscord",
                                             "coins",
                                             "lives",
                                             "keys",
                                             "tickets",
                                             "rvTickets",
                                             "freeSkips",
                                             "afterFinishMiniGamesPlayed",
                                             "keysMiniGamesPlayed",
                                             "lastXmassYear",
                                             "pvpPlayCount",
                                             "pvpDifficulty",
                                             "giftProgressPercent",
                                             "giftOpenCount",
                                             "wofSpins",
                                             "wofSpinsCompleted",
                                             "wofPlayLevelID",
                                             "slotsSpins",
                                             "spheres",
                                             "selectedSphere",
                                             "ringsMasterRings",
                                             "environments",
                                             "selectedEnvironment",
                                             "lastUnlockedLevel",
                                             "lastSuperBonusLevel",
                                             "lastChallegeLevel",
                                             "lastRaceLevel",
                                             "lastPortalRunLevel",
                                             "lastBananaLevel",
                                             "lastBonusPortalLevel",
                                             "lastBonusPortalLevelSource",
                                             "lastAirtimeLevel",
                                             "tournamentPosition",
                                             "tournamentPositionTime",
                                             "tournamentEndTime",
                                             "lastRacesResults",
                                             "totalRacesPlayed",
                                             "roadTripsCompleted",
                                             "roadTrip",
                                             "roadTripItemsCount",
                                             "roadTripCompletedMilestones",
                                             "roadTripDoublerEndTime",
                                             "roadTripJoinTime",
                                             "season",
                                             "seasonCollectItemsCount",
                                             "seasonCompletedMilestones",
                                             "seasonDoublerEndTime",
                                             "seasonSphere",
                                             "seasonEnvironment",
                                             "seasonJoinTime",
                                             "rollingOfferCount",
                                             "lastRollingOfferStartTime",
                                             "rollingOfferCurrentIndex",
                                             "serializedLevelData"};
  EXPECT_EQ(keys, expected);
  std::string check;
  // The complete text, payload and seal together, must also pass the game's own check. That check
  // refuses upper-case letters in the seal, as a case further down shows.
  EXPECT_TRUE(Crypto::ConvertFromSecuredText(stored, check));
}

TEST_F(UserInventoryTest, SaveThenLoadRestoresEveryStoredField) {
  auto saved = UserInventory::CreateInstance();
  // Counting starts at 10, clear of common defaults such as -1, 0 and 1, so a field that was lost
  // and fell back to its default is noticed.
  int next = 10;
  // Every stored int gets its own value, so a swapped or dropped field shows.
  engine::ForEachField(*saved, [&](std::string_view name, auto& member) {
    using T = std::remove_cvref_t<decltype(member)>;
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, int64_t>) {
      // version keeps its value because a record with another version is refused on load, and
      // modified is left to the clock. Fields that are not whole numbers are skipped by the type
      // test and some are set by hand below.
      if (name != "version" && name != "modified") member = static_cast<T>(next++);
    }
  });
  // Quotes and a backslash need escaping in JSON, and the last character takes four bytes in
  // UTF-8.
  saved->playerName = "Rolling \"Röll\" \\ 🎱";
  saved->visitedDiscord = true;
  saved->spheres = {1, 6, 10};
  saved->environments = {1, 2};
  // 0.333333343f is the float nearest to one third and needs nine significant digits to come back
  // unchanged, so a writer that rounds harder fails.
  saved->lastRacesResults = {0.1f, 0.333333343f, 1.0f};
  saved->roadTripsCompleted = {1, 3};
  saved->season = SeasonID::Halloween_2023;
  // This is the largest tick count a date can have. It is far above 2^53, so a detour through a
  // double would change it.
  saved->tournamentEndTime = 3155378975999999999LL;
  // Level 7 is added before level 3 on purpose. With rising IDs, a container that sorts by ID
  // would pass the order check below.
  ASSERT_TRUE(saved->AddLevel(7, 2));
  ASSERT_TRUE(saved->AddLevel(3, 1));
  ASSERT_TRUE(saved->SetBestTime(7, 2, 41230, 2));
  ASSERT_TRUE(saved->SetBestScore(3, 1, 12, 20));
  saved->UpdateLeaderboardPercent(3, 0.42f);
  // The mark goes on after the best time has set 2 stars, so the stored value becomes 2 - 1000 =
  // -998.
  saved->MarkStarsAsInvalid(7);
  saved->Save();
  Relaunch();

  auto loaded = UserInventory::CreateInstance();
  EXPECT_FALSE(loaded->RejectedText());
  // Comparing the complete written records covers every stored field at once. The checks after it
  // look at level order, single level values and the results computed from them.
  EXPECT_EQ(engine::JsonRecord::Write(*loaded), engine::JsonRecord::Write(*saved));
  EXPECT_EQ(loaded->modified, SAVE_TICKS);
  ASSERT_EQ(loaded->GetLevelsCount(), 2);
  // Level records keep the order they were added in.
  EXPECT_EQ(loaded->levelData.begin()->first, 7);
  EXPECT_EQ(loaded->levelData.Find(7)->stars, 2 - 1000);
  EXPECT_EQ(loaded->levelData.Find(3)->lastLeaderboardPercent, 0.42f);
  // The negative -998 stored for level 7 does not pull the total down.
  EXPECT_EQ(loaded->GetTotalStarsOnLevels(), 2);
  // The highest ID counts, not the level added last, which was 3.
  EXPECT_EQ(loaded->GetHighestUnlockedLevelID(), 7);
  EXPECT_FALSE(loaded->IsEmpty());
}

TEST_F(UserInventoryTest, KeysAStoredRecordLacksKeepTheirDefaults) {
  auto first = UserInventory::CreateInstance();
  first->AddLevel(1, 1);
  const std::string full = first->ToSecuredJson();
  // Three keys are removed and lives is set to 2. The record is sealed again, so it loads as a
  // good one that merely lacks some keys.
  Prefs::SetString(UserInventory::STORAGE_KEY, Resealed(full, [](json& record) {
                     record.erase("tournamentPosition");
                     record.erase("serializedLevelData");
                     record.erase("coins");
                     record["lives"] = 2;
                   }));
  engine::testing::TempFolder content;
  const std::filesystem::path root = engine::Resources::Root();
  // The resource is swapped only after the record was made, so the defaults used while loading can
  // be told apart from those the record was written with.
  engine::Resources::SetRoot(content.Path());
  content.Write(
      "Settings/UserInventory.json",
      R"({"version":666,"coins":77,"spheres":[1],"serializedLevelData":[{"levelID":4}]})");
  auto loaded = UserInventory::CreateInstance();
  engine::Resources::SetRoot(root);
  EXPECT_EQ(loaded->lives, 2);
  // 77 comes from the swapped resource. tournamentPosition is missing from both the record and the
  // resource, so the constructor's 1000 remains.
  EXPECT_EQ(loaded->coins, 77);
  EXPECT_EQ(loaded->tournamentPosition, 1000);
  // The record lost its level list, so the one level left is level 4 from the resource and not
  // level 1 from the stored game. Its score of -1 is the default for a level entry that gives only
  // its ID.
  ASSERT_EQ(loaded->GetLevelsCount(), 1);
  EXPECT_EQ(loaded->levelData.Find(4)->score, -1);
}

// One way to spoil a good record. damage receives the sealed text and returns what is put in
// storage. corrupted is expected where the seal does not fit, and nonconvertible only for a
// version above the current one. The other refusals set neither flag and show up through the
// warning and the defaults.
struct RejectCase {
  const char* name;
  std::function<std::string(const std::string&)> damage;
  bool corrupted;
  bool nonconvertible;
};

TEST_F(UserInventoryTest, UnusableRecordsArePlayedOverButKeptAsideBeforeTheNextSave) {
  const std::vector<RejectCase> cases = {
      {"one character changed",
       [](const std::string& s) {
         std::string t = s;
         // The searched text is 8 characters long, so this is the first digit of coins. For 4321
         // it turns '4' into '5' and gives 5321, which is still valid JSON, so only the seal can
         // reveal the change.
         t[t.find("\"coins\":") + 8] ^= 0x01;
         return t;
       },
       true, false},
      {"upper-case seal",
       [](const std::string& s) {
         std::string t = s;
         // Digits stay as they are and only the letters a to f change. The seal is therefore
         // compared as exact text, not as a number written in hex.
         for (size_t i = t.size() - 32; i < t.size(); ++i)
           t[i] = static_cast<char>(std::toupper(t[i]));
         return t;
       },
       true, false},
      {"truncated", [](const std::string& s) { return s.substr(0, s.size() - 1); }, true, false},
      {"shorter than a seal", [](const std::string& s) { return s.substr(0, 31); }, true, false},
      {"version 665",
       [](const std::string& s) { return Resealed(s, [](json& r) { r["version"] = 665; }); }, false,
       false},
      {"version 667",
       [](const std::string& s) { return Resealed(s, [](json& r) { r["version"] = 667; }); }, false,
       true},
      {"no version",
       [](const std::string& s) { return Resealed(s, [](json& r) { r.erase("version"); }); }, false,
       false},
      {"sealed but a field of the wrong type",
       [](const std::string& s) { return Resealed(s, [](json& r) { r["coins"] = "many"; }); },
       false, false},
      {"sealed but not JSON",
       [](const std::string&) { return Crypto::ConvertToSecuredText("{\"version\":666,"); }, false,
       false},
      // Under a key the record does not have, so only the depth is wrong.
      {"sealed but nested 50,000 deep",
       [](const std::string&) {
         // The opening and closing braces match, and good values for coins and lives follow the
         // nested part. The text is well formed, and a reader that merely skipped the unknown key
         // would load it.
         std::string payload = R"({"version":666,"notes":)";
         for (int i = 0; i < 50000; ++i) payload += R"({"a":)";
         payload += "0";
         for (int i = 0; i < 50000; ++i) payload += "}";
         return Crypto::ConvertToSecuredText(payload + R"(,"coins":1,"lives":2})");
       },
       false, false},
  };
  for (const RejectCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case left a saved record behind, which CreateInstance would otherwise load as
    // the starting point of this one.
    Prefs::DeleteAll();
    auto progress = UserInventory::CreateInstance();
    // Coins and a level are changed from the defaults, so a record that is wrongly accepted shows
    // up in the comparisons below.
    progress->coins = 4321;
    progress->AddLevel(12, 1);
    const std::string original = c.damage(progress->ToSecuredJson());
    Prefs::SetString(UserInventory::STORAGE_KEY, original);

    // Capturing starts before the load so that its warning is seen, and goes on through the save,
    // which must log the path of the kept file.
    LogCapture log;
    auto inventory = UserInventory::CreateInstance();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Stored inventory not used"));
    EXPECT_EQ(inventory->corrupted, c.corrupted);
    EXPECT_EQ(inventory->nonconvertible, c.nonconvertible);
    // A newly constructed inventory supplies the expected values, so the test stays right when the
    // default resource changes.
    const auto defaults = std::make_unique<UserInventory>();
    EXPECT_EQ(inventory->coins, defaults->coins);
    EXPECT_EQ(inventory->GetLevelsCount(), defaults->GetLevelsCount());
    // Nothing is written until the game saves.
    EXPECT_EQ(Stored(), original);

    inventory->coins += 1;
    inventory->Save();
    // The first save puts the refused text into a backup before it overwrites the stored record.
    // The backup must equal the original exactly, damage included, and is not sealed anew.
    const std::vector<std::filesystem::path> kept = SaveBackups::List();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(engine::Files::ReadAllText(kept[0]), original);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, kept[0].string()));
    EXPECT_NE(Stored(), original);
    // Later saves replace the game's own record and keep nothing more.
    inventory->Save();
    EXPECT_EQ(SaveBackups::List().size(), 1u);
    // Each case expects exactly one backup, so the folder has to go before the next one. A failed
    // delete ends the test, since all later counts would be off.
    ASSERT_TRUE(engine::Files::Delete(SaveBackups::Folder()));
  }
}

// A row that is not text (an old build or another program wrote a number) is played over like
// any unusable record, and what it held is kept.
TEST_F(UserInventoryTest, ARecordStoredAsANumberIsKeptAsideWithItsValue) {
  for (const bool asFloat : {false, true}) {
    SCOPED_TRACE(asFloat ? "float" : "int");
    Prefs::DeleteAll();
    if (asFloat) {
      // 2.5 has an exact binary form, so its text is the plain "2.5" expected below.
      Prefs::SetFloat(UserInventory::STORAGE_KEY, 2.5f);
    } else {
      Prefs::SetInt(UserInventory::STORAGE_KEY, 31337);
    }
    LogCapture log;
    auto inventory = UserInventory::CreateInstance();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Stored inventory not used"));
    EXPECT_EQ(inventory->coins, std::make_unique<UserInventory>()->coins);
    inventory->Save();
    const std::vector<std::filesystem::path> kept = SaveBackups::List();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(engine::Files::ReadAllText(kept[0]), asFloat ? "2.5" : "31337");
    EXPECT_FALSE(Stored().empty());
    ASSERT_TRUE(engine::Files::Delete(SaveBackups::Folder()));
  }
}

TEST_F(UserInventoryTest, ARejectedRecordIsNotReplacedWhenItCannotBeKeptAside) {
  // The text is longer than a seal, so it is refused because its last 32 characters do not fit the
  // rest and not because it is too short.
  Prefs::SetString(UserInventory::STORAGE_KEY, "garbage that fails its seal check............");
  // A file where the backup folder should be.
  folder.Write(SaveBackups::FOLDER_NAME, "in the way");
  auto inventory = UserInventory::CreateInstance();
  // Capturing starts after the load, so the error found below can only come from Save.
  LogCapture log;
  inventory->Save();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Inventory not saved"));
  // A save that cannot make the backup must leave the stored record untouched, because it is the
  // only copy.
  EXPECT_EQ(Stored(), "garbage that fails its seal check............");
  std::filesystem::remove(folder.Path() / SaveBackups::FOLDER_NAME);
  // With the obstacle gone, the same inventory can save. This works only if the failed attempt
  // kept the rejected text. Once the backup exists the text is dropped, so later saves do not back
  // it up again.
  inventory->Save();
  EXPECT_EQ(SaveBackups::List().size(), 1u);
  EXPECT_FALSE(inventory->RejectedText());
}

TEST_F(UserInventoryTest, ChangedSealSettingsRejectOldRecordsAndKeepThem) {
  auto inventory = UserInventory::CreateInstance();
  inventory->coins = 999;
  inventory->Save();
  const std::string original = Stored();
  Relaunch();
  folder.Write(SealSettings::FILE_NAME, R"({"sealText": " q w e r t y u i o p"})");
  // The reset follows the writing of the file, so that the next check uses the new seal text
  // instead of settings already loaded.
  SealSettings::Reset();
  auto reloaded = UserInventory::CreateInstance();
  // The record itself is unharmed, but a seal made with another text does not fit, and that looks
  // the same as damage. Changing the setting therefore makes existing saves unusable, though the
  // next save still keeps them as a backup.
  EXPECT_TRUE(reloaded->corrupted);
  EXPECT_NE(reloaded->coins, 999);
  reloaded->Save();
  ASSERT_EQ(SaveBackups::List().size(), 1u);
  EXPECT_EQ(engine::Files::ReadAllText(SaveBackups::List()[0]), original);
}

TEST_F(UserInventoryTest, LevelRecordRules) {
  UserInventory inventory;
  // A result for a level that was never added is refused and does not create the level.
  EXPECT_FALSE(inventory.SetBestTime(5, 1, 100, 3));
  ASSERT_TRUE(inventory.AddLevel(5, 1));
  // A level ID can be added once, and a different version number does not make it a new level.
  EXPECT_FALSE(inventory.AddLevel(5, 2));
  // One call of SetBestTime and whether it is accepted. The fifth step repeats the time 40000 with
  // 2 stars instead of 1 and is stored, so this tie is not refused the way 25000 after 20000 is.
  struct Step {
    int version, time, stars;
    bool stored;
  };
  // A first time, a faster one, a slower one on the same version, a slower one on a new version.
  const Step steps[] = {{1, 30000, 1, true},
                        {1, 20000, 3, true},
                        {1, 25000, 2, false},
                        {2, 40000, 1, true},
                        {2, 40000, 2, true}};
  for (const Step& s : steps) {
    // The percentage is set again before each step, so every accepted time has to reset it to -1
    // by itself.
    inventory.UpdateLeaderboardPercent(5, 0.5f);
    EXPECT_EQ(inventory.SetBestTime(5, s.version, s.time, s.stars), s.stored) << s.time;
    if (s.stored) {
      EXPECT_EQ(inventory.levelData.Find(5)->bestTime, s.time);
      EXPECT_EQ(inventory.levelData.Find(5)->lastLeaderboardPercent, -1.0f);
    }
  }
  ASSERT_TRUE(inventory.AddLevel(6, 1));
  EXPECT_TRUE(inventory.SetBestScore(6, 1, 10, 20));
  // Repeating the same score is refused, and 11 after 10 is accepted. The lower 5 is also
  // accepted, because the last argument changed from 20 to 30 and the old score no longer
  // compares.
  EXPECT_FALSE(inventory.SetBestScore(6, 1, 10, 20));
  EXPECT_TRUE(inventory.SetBestScore(6, 1, 11, 20));
  EXPECT_TRUE(inventory.SetBestScore(6, 1, 5, 30));
  inventory.MarkStarsAsInvalid(5);
  inventory.MarkStarsAsInvalid(5);
  // Marking twice takes off 1000 only once: the 2 stars of the last accepted step become -998, not
  // -1998.
  EXPECT_EQ(inventory.levelData.Find(5)->stars, 2 - 1000);
  EXPECT_EQ(inventory.levelData.Find(5)->GetWeight(), 27);
  inventory.ResetLevelVersion(5);
  // The reset also removes the mark on the stars, which return to 0 and not to 2. The empty score
  // is -1 while the empty best time is 0. The reference stays good because no level is added after
  // this.
  const UserLevelData& reset = *inventory.levelData.Find(5);
  EXPECT_EQ(reset.levelVersion, 0);
  EXPECT_EQ(reset.stars, 0);
  EXPECT_EQ(reset.bestTime, 0);
  EXPECT_EQ(reset.score, -1);
  EXPECT_EQ(UserInventory::GetLevelCost(1), 0);
  EXPECT_EQ(UserInventory::GetLevelCost(12), 200);
}

TEST_F(UserInventoryTest, CurrencyTwinsTakeOnlyWhatIsHeld) {
  UserInventory inventory;
  inventory.coins = 10;
  inventory.lives = 2;
  // Adding a negative or zero amount changes nothing, so the add methods cannot be used to take
  // something away.
  inventory.AddCoins(-5);
  inventory.AddLives(0);
  EXPECT_EQ(inventory.coins, 10);
  // Spending 0 coins succeeds while consuming 0 lives fails. Callers may depend on this
  // difference, so the two methods should not be merged without care.
  EXPECT_TRUE(inventory.SpendCoins(0));
  EXPECT_FALSE(inventory.SpendCoins(-1));
  // A request for more than is held is refused whole. Nothing is taken from the 10 coins, which is
  // why spending all 10 succeeds next.
  EXPECT_FALSE(inventory.SpendCoins(11));
  EXPECT_TRUE(inventory.SpendCoins(10));
  EXPECT_FALSE(inventory.ConsumeLives(0));
  EXPECT_FALSE(inventory.ConsumeLives(3));
  EXPECT_TRUE(inventory.ConsumeLives(2));
  EXPECT_EQ(inventory.lives, 0);
  // Values outside 0 to 100 are moved to the nearest end: 140 becomes 100 and -3 becomes 0.
  inventory.SetGiftProgressPercent(140);
  EXPECT_EQ(inventory.giftProgressPercent, 100);
  inventory.SetGiftProgressPercent(-3);
  EXPECT_EQ(inventory.giftProgressPercent, 0);
}

TEST(UserRacesLevelData, KeepsTheNewestTenResults) {
  UserRacesLevelData races;
  for (int i = 1; i <= 12; ++i) races.AddResult(0.05f * static_cast<float>(i));
  ASSERT_EQ(races.lastResults.size(), 10u);
  // Twelve results go in, so the two oldest drop out and the third is now first. Exact comparison
  // works because both sides are the same float product.
  EXPECT_EQ(races.lastResults.front(), 0.05f * 3);
  EXPECT_EQ(races.lastResults.back(), 0.05f * 12);
}

}  // namespace
}  // namespace game
