// The older inventory formats: reading them, their record rules and the conversion to format five.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/LogCapture.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "src/economy/Crypto.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/SaveBackups.h"
#include "src/economy/UserDataHandler.h"
#include "src/economy/UserInventory.h"
#include "src/economy/v1_LevelSettingsData.h"
#include "src/economy/v1_UserInventory.h"
#include "src/economy/v3_UserInventory.h"
#include "src/economy/v4_UserInventory.h"
#include "src/economy/v5_UserInventory.h"
#include "tests/economy/SaveDataFixture.h"

namespace game {
namespace {

using json = nlohmann::ordered_json;

class LegacyInventoryTest : public SaveDataFixture {};

// Three levels: 3 stars, 2 stars, and 1 star found invalid; the third is finished.
std::unique_ptr<v4_UserInventory> ThreeLevelsPlayed() {
  auto old = std::make_unique<v4_UserInventory>();
  old->playerName = "Old Timer";
  old->UnlockLevel(2, 1);
  old->UnlockLevel(3, 1);
  // Level 1 gets its time without being unlocked here, and the converted record still counts it:
  // levels 1 to 3 and the newly opened 4 make four.
  old->SetBestTime(1, 1, 18000, 3);
  old->SetBestTime(2, 1, 25000, 2);
  old->SetBestTime(3, 1, 39000, 1);
  // Marking subtracts 1000, so 1 star becomes -999 and the claimed number can still be recovered.
  old->MarkStarsAsInvalid(3);
  return old;
}

TEST_F(LegacyInventoryTest, FormatFourConvertsWithCoinsForTheProgressMade) {
  // Finishing level 3 opens level 4, so the settings must know more than three levels.
  ASSERT_GT(EconomySettings::GetAllLevelSettings().size(), 3u);
  auto old = ThreeLevelsPlayed();
  ASSERT_EQ(old->levelData.Find(3)->stars, -999);
  const std::string sealed = old->ToSecuredJson();

  auto converted = v5_UserInventory::CreateInstance(sealed, true);
  EXPECT_FALSE(converted->corrupted);
  EXPECT_EQ(converted->playerName, "Old Timer");
  ASSERT_EQ(converted->GetLevelsCount(), 4);
  // The old record never held level 4. The conversion opens it because level 3 has a time, even
  // though its star is invalid, and gives it the current level version.
  const v5_UserLevelData& opened = *converted->levelData.Find(4);
  EXPECT_EQ(opened.stars, 0);
  EXPECT_EQ(opened.levelVersion, UserInventory::GetLevelVersion(4));
  // The invalid mark survives the conversion and is not turned back into a plain star.
  EXPECT_EQ(converted->levelData.Find(3)->stars, -999);
  // Level 4 + 3 needs the second ball tier: balls 1 and 2, the second selected.
  EXPECT_EQ(converted->spheres, (std::vector<int>{1, 2}));
  EXPECT_EQ(converted->selectedSphere, 2);
  // Coin sum (750 + 75) + (500 + 75) + (250 + 75) + (0 + 75) = 1,800, less the levels' costs
  // (0 + 100 + 110 + 120) and the balls' (0 + 1000); above the floor of levels 5 to 7 (420).
  EXPECT_EQ(converted->coins, 1800 - 330 - 1000);
  EXPECT_EQ(converted->version, 5);
}

TEST_F(LegacyInventoryTest, TheConversionFloorPaysForTheNextLevels) {
  auto old = std::make_unique<v4_UserInventory>();
  // Empties the record completely, so that even level 1 has to be opened by the conversion.
  old->levelData.levels.Clear();
  auto converted = v5_UserInventory::CreateInstance(old->ToSecuredJson(), true);
  // Nothing played: level 1 opens, and the coins cover levels 2 to 4.
  ASSERT_EQ(converted->GetLevelsCount(), 1);
  // By the sum in the test above, level 1 without stars brings just 75 coins, so the floor of 330
  // decides.
  EXPECT_EQ(converted->coins, 100 + 110 + 120);
  // Level 1 + 3 = 4 still lies in the first ball tier, so no second ball is given.
  EXPECT_EQ(converted->spheres, (std::vector<int>{1}));
}

// The seal is checked as well as the version. A matching seal with version 5 reads normally, a
// seal that does not match gives an empty record marked corrupted, and a good seal over a newer
// version gives an empty record marked nonconvertible.
TEST_F(LegacyInventoryTest, SealsAndVersionsDecideWhatFormatFiveReads) {
  v5_UserInventory record;
  record.coins = 900;
  record.AddSphere(3);
  const std::string sealed = record.ToSecuredJson();

  auto same = v5_UserInventory::CreateInstance(sealed, true);
  EXPECT_EQ(same->coins, 900);
  EXPECT_TRUE(same->HasSphere(3));

  std::string broken = sealed;
  // One bit changes inside the JSON part while the seal at the end stays as it was, so the two no
  // longer agree.
  broken[5] ^= 0x01;
  auto corrupted = v5_UserInventory::CreateInstance(broken, true);
  EXPECT_TRUE(corrupted->corrupted);
  EXPECT_TRUE(corrupted->IsEmpty());

  // The seal is the last 32 characters; what stands before it is plain JSON.
  json newer = json::parse(sealed.substr(0, sealed.size() - 32));
  newer["version"] = 6;
  // The changed record is sealed again, so the version alone can be the reason for refusing it.
  auto future = v5_UserInventory::CreateInstance(Crypto::ConvertToSecuredText(newer.dump()), true);
  EXPECT_TRUE(future->nonconvertible);
  EXPECT_TRUE(future->IsEmpty());

  // A reader of format four refuses format five in the same way, although this text is properly
  // sealed.
  auto fourFromFive = v4_UserInventory::CreateInstance(sealed, true);
  EXPECT_TRUE(fourFromFive->nonconvertible);
}

TEST_F(LegacyInventoryTest, LegacyRecordsNeverTouchTheStoredInventory) {
  auto current = UserInventory::CreateInstance();
  current->coins = 5555;
  current->Save();
  const std::string stored = engine::Prefs::GetString(UserInventory::STORAGE_KEY);
  // Without a text, CreateInstance reads the stored inventory, which is why both records come out
  // nonconvertible below.
  auto five = v5_UserInventory::CreateInstance();
  auto four = v4_UserInventory::CreateInstance();
  // The returned texts are dropped: the calls are here to show that producing them writes nothing
  // to the store.
  five->ToSecuredJson();
  four->ToSecuredJson();
  EXPECT_EQ(engine::Prefs::GetString(UserInventory::STORAGE_KEY), stored);
  // Format 666 is newer than both.
  EXPECT_TRUE(five->nonconvertible);
  EXPECT_TRUE(four->nonconvertible);
}

TEST_F(LegacyInventoryTest, LevelRecordRulesOfTheOlderFormats) {
  v5_UserInventory record;
  ASSERT_TRUE(record.AddLevel(8, 1));
  // A level already held is refused, even with another version.
  EXPECT_FALSE(record.AddLevel(8, 2));
  EXPECT_TRUE(record.SetBestTime(8, 1, 30000, 2));
  // Within one level version a slower time is refused, whatever stars come with it.
  EXPECT_FALSE(record.SetBestTime(8, 1, 31000, 3));
  // A new level version makes the old time void: 31000 replaces the faster 30000, and the stars
  // drop from 2 to 1.
  EXPECT_TRUE(record.SetBestTime(8, 2, 31000, 1));
  record.MarkStarsAsInvalid(8);
  // The second mark must change nothing: 1 - 1000 is -999, and subtracting again would give -1999,
  // from which GetStars could not get back to 1.
  record.MarkStarsAsInvalid(8);
  EXPECT_EQ(record.levelData.Find(8)->stars, 1 - 1000);
  EXPECT_EQ(record.levelData.Find(8)->GetStars(), 1);
  EXPECT_EQ(record.GetHighestUnlockedLevelID(), 8);
  // Spending nothing counts as a failed purchase.
  EXPECT_FALSE(record.SpendCoins(0));
  record.AddCoins(50);
  EXPECT_TRUE(record.SpendCoins(50));
  // A ball has to be owned before it can be selected, so the same call succeeds once ball 4 has
  // been added.
  EXPECT_FALSE(record.SelectSphere(4));
  record.AddSphere(4);
  EXPECT_TRUE(record.SelectSphere(4));
  EXPECT_EQ(record.GetHighestSphereTier(), 4);
  // The leftover nines show that the export replaces the contents of the list instead of adding to
  // them.
  std::vector<int> exported{9, 9, 9};
  record.ExportSpheres(exported);
  EXPECT_EQ(exported, record.spheres);
}

TEST_F(LegacyInventoryTest, FormatOneKeepsBallSlotsAndTheFastestTime) {
  v1_UserLevelData level;
  // A zero or a tiny value such as 0.0005 means no time was set, so 29.25 is the fastest of the
  // three real ones. When nothing but such values is left, as in the next case, the result is 0.
  level.bestTime = {0.0f, 31.5f, 0.0005f, 29.25f, 40.0f};
  EXPECT_EQ(level.GetBestTime(), 29.25f);
  level.bestTime = {0.0f, 0.0009f, 0.0f, 0.0f, 0.0f};
  EXPECT_EQ(level.GetBestTime(), 0.0f);

  v1_UserInventory record;
  record.TemporarySetDefault();
  EXPECT_EQ(record.coins, 2000);
  EXPECT_EQ(record.lastUsedSphereIndex, -1);
  ASSERT_TRUE(record.levelData.contains(1));
  // An emptied slot has the slot index -1 and is left out of the JSON, which then holds three
  // balls.
  record.spheres[1] = {};
  record.spheres[3].Init(3, VantuSphereModels::Melon, 10.0f, 0.5f);
  const json stored = json::parse(record.ToJson());
  ASSERT_EQ(stored["serializedVantuSphereData"].size(), 3u);
  auto loaded = v1_UserInventory::CreateInstance(record.ToJson());
  EXPECT_EQ(loaded->spheres[0].slotIndex, 0);
  EXPECT_EQ(loaded->spheres[1].slotIndex, -1);
  // The stored list has no gap where slot 1 was, so a ball must return to the slot named in its
  // own data. Placed by list order, Melon would land in slot 2.
  EXPECT_EQ(loaded->spheres[3].model, VantuSphereModels::Melon);
  EXPECT_EQ(loaded->GetXpLevel(), 0);

  engine::testing::TempFolder authoring;
  record.path = authoring.Path().string() + "/";
  ASSERT_TRUE(engine::Files::CreateFolder(authoring.Path() / "v1"));
  // A value unlike the default: the file must still say 2000, because CreateDefaultJson writes the
  // default inventory and not the coins held at the time.
  record.coins = 1;
  ASSERT_TRUE(record.CreateDefaultJson());
  auto written = engine::Files::ReadAllText(authoring.Path() / "v1" / "UserInventory.json");
  ASSERT_TRUE(written);
  EXPECT_EQ(json::parse(*written)["coins"], 2000);
}

TEST_F(LegacyInventoryTest, FormatOneEnergyRechargesWithinItsRange) {
  int64_t now = 638000000000000000LL;
  // The source reads the local variable by reference, so adding to it moves the clock without
  // waiting. It counts in units of which 10,000,000 make a second.
  engine::WallClock::SetSource([&] { return now; });
  v1_VantuSphereData sphere;
  sphere.Init(0, VantuSphereModels::Quastel, 10.0f, 0.5f);
  EXPECT_EQ(sphere.GetCurrentEnergy(), 10.0f);
  // Energy below zero is held at zero, and recharging goes on from there.
  sphere.SetEnergy(-4.0f);
  EXPECT_EQ(sphere.currentEnergy, 0.0f);
  // Four seconds at 0.5 energy per second give 2.
  now += 4 * 10000000LL;
  EXPECT_FLOAT_EQ(sphere.GetCurrentEnergy(), 2.0f);
  // A hundred seconds more would add 50, but the energy stops at its maximum of 10.
  now += 100 * 10000000LL;
  EXPECT_EQ(sphere.GetCurrentEnergy(), 10.0f);
  sphere.UpgradeEnergy(15.0f, 1.0f);
  EXPECT_EQ(sphere.levelEnergy, 1);
  // The full reading is now the upgraded maximum of 15, no longer 10.
  EXPECT_EQ(sphere.GetCurrentEnergy(), 15.0f);
}

TEST_F(LegacyInventoryTest, FormatOneLevelTables) {
  v1_LevelSettingsData settings;
  engine::LogCapture log;
  // Star times run from three stars to one, as do the first three rewards; the fourth reward is
  // the one paid without stars.
  ASSERT_TRUE(settings.Load(
      R"({"levels":[{"levelID":3,"starTime":[20,30,45],"starCoinReward":[100,60,30,10]},)"
      R"({"levelID":9,"starTime":[20,30,45],"starCoinReward":[1]}]})"));
  const v1_LevelDefinition& three = settings.levelData.at(3);
  EXPECT_EQ(three.GetName(), "Level 3");
  EXPECT_EQ(three.environment, 1);
  // Eight levels in the only arena: level 9 has none.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Arena not found for level: 9"));
  // A level outside the arenas is reported but kept, with environment 1.
  EXPECT_EQ(settings.levelData.at(9).environment, 1);
  struct Case {
    float time;
    int stars;
    int reward;
  };
  // A time limit still belongs to its star count: 20 earns three and 45 earns one, while 45.5
  // earns none. Zero and negative times mean no run and pay the base reward. The reward's place in
  // the table is 3 minus the stars, so 25 gives 2 stars, place 1 and 60 coins.
  for (const Case& c : {Case{0, 0, 10}, Case{-1, 0, 10}, Case{20, 3, 100}, Case{25, 2, 60},
                        Case{45, 1, 30}, Case{45.5f, 0, 10}}) {
    EXPECT_EQ(three.GetStarsForTime(c.time), c.stars) << c.time;
    EXPECT_EQ(three.GetRewardForTime(c.time), c.reward) << c.time;
  }
  EXPECT_EQ(three.GetBaseReward(), 10);
  EXPECT_EQ(three.GetTimeForStars(3), 20);
  EXPECT_EQ(three.GetTimeForStars(1), 45);
  // Star counts above three are treated as three.
  EXPECT_EQ(three.GetTimeForStars(7), 20);
}

TEST_F(LegacyInventoryTest, FormatThreeDropsRaceIdsWithNewTimes) {
  v3_UserInventory record;
  record.UnlockLevel(2, 1);
  record.SetRaceID(2, 987654321012LL);
  record.SetRaceID(2, 5);
  EXPECT_TRUE(record.SetBestTime(2, 2, 30000, 1));
  // A race id belongs to the run that set the time, so a new best time clears it.
  EXPECT_EQ(record.levelData.Find(2)->raceId, 0);
  // Set again so that the reset below has an id to clear.
  record.SetRaceID(2, 5);
  record.ResetLevelVersion(2);
  EXPECT_EQ(record.levelData.Find(2)->raceId, 0);
  auto back = v3_UserInventory::CreateInstance(record.ToJson());
  EXPECT_EQ(back->levelData.Count(), 1);
}

TEST_F(LegacyInventoryTest, TheConversionChainCarriesNamesAndLevelsAndStoresOnlyWithABackup) {
  v2_UserInventory two;
  two.playerName = "Two";
  two.UnlockLevel(1, 1);
  two.UnlockLevel(2, 1);
  two.SetBestTime(2, 1, 33000, 2);
  const std::string stored = two.ToJson();
  engine::Prefs::SetString(UserInventory::STORAGE_KEY, stored);

  // The conversion reads the stored text and returns the new one without storing it. That leaves
  // the old record in place until StoreConverted is called.
  std::optional<std::string> converted =
      UserDataHandler::ConvertUserInventory(InventoryVersion::v2);
  ASSERT_TRUE(converted);
  EXPECT_EQ(engine::Prefs::GetString(UserInventory::STORAGE_KEY), stored);
  // The chain from format two ends in a sealed format four record, not in format five.
  auto four = v4_UserInventory::CreateInstance(*converted, true);
  EXPECT_FALSE(four->corrupted);
  EXPECT_EQ(four->playerName, "Two");
  ASSERT_EQ(four->GetLevelsCount(), 2);
  EXPECT_EQ(four->levelData.Find(2)->bestTime, 33000);
  EXPECT_EQ(four->levelData.Find(2)->stars, 2);

  ASSERT_TRUE(UserDataHandler::StoreConverted(*converted));
  EXPECT_EQ(engine::Prefs::GetString(UserInventory::STORAGE_KEY), *converted);
  // Storing the converted text first keeps the one it replaces, so the single backup holds the
  // format two record.
  ASSERT_EQ(SaveBackups::List().size(), 1u);
  EXPECT_EQ(engine::Files::ReadAllText(SaveBackups::List()[0]), stored);

  v1_UserInventory one;
  one.playerName = "One";
  engine::Prefs::SetString(UserInventory::STORAGE_KEY, one.ToJson());
  converted = UserDataHandler::ConvertUserInventory(InventoryVersion::v1);
  ASSERT_TRUE(converted);
  EXPECT_EQ(v4_UserInventory::CreateInstance(*converted, true)->playerName, "One");
  // A text that cannot be read gives no result at all, not an empty inventory that might then be
  // stored over it.
  engine::Prefs::SetString(UserInventory::STORAGE_KEY, "not a record");
  EXPECT_EQ(UserDataHandler::ConvertUserInventory(InventoryVersion::v3), std::nullopt);
}

TEST_F(LegacyInventoryTest, FormatsByApplicationVersion) {
  struct Case {
    const char* version;
    InventoryVersion format;
  };
  // Versions must be compared number by number: as text, 1.0.19 would sort before 1.0.6 and fall
  // under format one. An empty version counts as the newest.
  for (const Case& c :
       {Case{"1.0.0", InventoryVersion::v1}, Case{"1.0.5", InventoryVersion::v1},
        Case{"1.0.6", InventoryVersion::v2}, Case{"1.0.7", InventoryVersion::v3},
        Case{"1.0.19", InventoryVersion::v3}, Case{"1.0.20", InventoryVersion::v4orHigher},
        Case{"", InventoryVersion::v4orHigher}}) {
    EXPECT_EQ(UserDataHandler::GetInventoryVersionByAppVersion(c.version), c.format) << c.version;
    // This lookup answers v4orHigher for all the versions listed, even where the one above names
    // an older format.
    EXPECT_EQ(UserDataHandler::GetInventoryVersion(c.version), InventoryVersion::v4orHigher);
  }
}

TEST_F(LegacyInventoryTest, TheCheckFixesLevelRecordsAndKeepsWhatItReplaces) {
  // The flag is static, so it is cleared here and again at the end, where the broken text has set
  // it.
  UserDataHandler::corruptedDataFound = false;
  const std::optional<LevelSettings> first = EconomySettings::GetLevelSettings(1);
  ASSERT_TRUE(first);
  auto inventory = UserInventory::CreateInstance();
  inventory->AddLevel(1, first->levelVersion);
  // The version differs from the one in the settings, which makes the time recorded for level 2
  // worthless.
  inventory->AddLevel(2, first->levelVersion + 7);
  // Three stars claimed for a time that earns one.
  inventory->SetBestTime(1, first->levelVersion, first->GetTimeForStars(1), 3);
  inventory->SetBestTime(2, first->levelVersion + 7, 20000, 3);
  inventory->Save();
  UserDataHandler::CheckUserData();
  EXPECT_FALSE(UserDataHandler::corruptedDataFound);
  auto checked = UserInventory::CreateInstance();
  EXPECT_FALSE(checked->levelData.Find(1)->IsValidStars());
  // Invalid stars are marked rather than removed: the claimed three can still be read, but
  // IsValidStars tells them apart.
  EXPECT_EQ(checked->levelData.Find(1)->GetStars(), 3);
  // The level stays in the inventory; its time and version go back to zero.
  EXPECT_EQ(checked->levelData.Find(2)->bestTime, 0);
  EXPECT_EQ(checked->levelData.Find(2)->levelVersion, 0);

  // A record of format five is replaced by a fresh inventory, and kept.
  v5_UserInventory five;
  const std::string old = five.ToSecuredJson();
  engine::Prefs::SetString(UserInventory::STORAGE_KEY, old);
  UserDataHandler::CheckUserData();
  EXPECT_NE(engine::Prefs::GetString(UserInventory::STORAGE_KEY), old);
  // The one backup is the format five record, so correcting the level records above has left none.
  ASSERT_EQ(SaveBackups::List().size(), 1u);
  EXPECT_EQ(engine::Files::ReadAllText(SaveBackups::List()[0]), old);

  engine::Prefs::SetString(UserInventory::STORAGE_KEY, "broken seal.............................");
  UserDataHandler::CheckUserData();
  EXPECT_TRUE(UserDataHandler::corruptedDataFound);
  // A text with a broken seal is reported through the flag and left in the store unchanged, unlike
  // the older format, which is replaced.
  EXPECT_EQ(engine::Prefs::GetString(UserInventory::STORAGE_KEY),
            "broken seal.............................");
  UserDataHandler::corruptedDataFound = false;
}

}  // namespace
}  // namespace game
