/*
 * Checks how the game modes offered to the player are dealt, weighted and stored. The manager
 * loads its record from UserPrefs when the first Instance() call creates it, so a test that needs
 * a certain record stores it before that call. GetNewOptions then deals two cards and counts the
 * views, and OnSelectOption or OnSkipOptions answers that deal by moving the weights, which decide
 * the ranking for later deals. The checks read both the live manager and the stored JSON, because
 * changes have to reach the record too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "src/economy/UserPrefs.h"
#include "src/events/GameModesManager.h"
#include "tests/events/RewardedFixture.h"

namespace game::testing {
namespace {

using M = GameMode;

class GameModesManagerTest : public RewardedFixture {
 protected:
  // A missing record reads as JSON null. The ordered type keeps the keys as they were written,
  // which the key order check needs.
  static nlohmann::ordered_json Stored() {
    return nlohmann::ordered_json::parse(
        UserPrefs::GetString(GameModesManager::STORAGE_KEY, "null"));
  }
  // Works only ahead of the first Instance() call, since the manager reads the record when it is
  // created.
  static void Store(const std::string& json) {
    UserPrefs::SetString(GameModesManager::STORAGE_KEY, json);
  }
  // Gives the weights in the order of the stored modes 1 to 6, so the lists here and in the record
  // can be compared by position. SuperBonus comes first with its fixed -1.
  static std::vector<int> Weights(const GameModesManager& manager) {
    std::vector<int> weights;
    for (M mode :
         {M::SuperBonus, M::Challenge, M::Race, M::BananaFrenzy, M::PortalRun, M::Football}) {
      weights.push_back(manager.GetWeight(mode));
    }
    return weights;
  }
};

TEST_F(GameModesManagerTest, TheFirstCreationStoresAFreshIndentedRecord) {
  ASSERT_FALSE(UserPrefs::HasKey(GameModesManager::STORAGE_KEY));
  GameModesManager* manager = GameModesManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(GameModesManager::Instance(), manager);
  EXPECT_EQ(manager->GetGameObject()->GetName(), "GameModesManager");
  const std::string text = UserPrefs::GetString(GameModesManager::STORAGE_KEY, "");
  EXPECT_TRUE(text.starts_with("{\n ")) << "indented: " << text;
  const nlohmann::ordered_json stored = Stored();
  std::vector<std::string> keys;
  for (const auto& item : stored.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"lastOption1", "lastOption2", "lastSelectedOption",
                                            "totalViews", "modes", "weights", "views"}));
  EXPECT_EQ(stored["lastOption1"], 0);
  EXPECT_EQ(stored["totalViews"], 0);
  EXPECT_EQ(stored["modes"], nlohmann::ordered_json({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(stored["weights"], nlohmann::ordered_json({-1, 2, 2, 2, 2, 2}));
  EXPECT_EQ(stored["views"], nlohmann::ordered_json({0, 0, 0, 0, 0, 0}));
  // The highest weight comes first, and modes of equal weight keep their numeric order. SuperBonus
  // ends up last because -1 is below the others' 2.
  EXPECT_EQ(manager->SortedModes(), (std::vector<M>{M::Challenge, M::Race, M::BananaFrenzy,
                                                    M::PortalRun, M::Football, M::SuperBonus}));
  EXPECT_TRUE(manager->NextIsHardcodedOptions());

  engine::LogCapture log;
  // A second component must leave the first one in place as the instance.
  engine::GameObject::Create("Second")->AddComponent<GameModesManager>();
  EXPECT_TRUE(log.Contains("GameModesManager instance already exists! I'm destroyed!"));
  EXPECT_EQ(GameModesManager::Instance(), manager);
}

TEST_F(GameModesManagerTest, SelectAndSkipBeforeAnyDealChangeNothing) {
  GameModesManager* manager = GameModesManager::Instance();
  const std::string before = UserPrefs::GetString(GameModesManager::STORAGE_KEY, "");
  // Nothing has been dealt, so Race is not on offer and the stored text must stay the same to the
  // byte.
  manager->OnSelectOption(M::Race);
  manager->OnSelectOption(M::none);
  EXPECT_EQ(UserPrefs::GetString(GameModesManager::STORAGE_KEY, ""), before);
  // Both last options are still none here. Lowering their weights must not create an entry for
  // none, hence the size checks below.
  manager->OnSkipOptions();
  EXPECT_EQ(Weights(*manager), (std::vector<int>{-1, 2, 2, 2, 2, 2}));
  EXPECT_EQ(manager->Data().gameModesWeights.size(), 6u) << "no entry for none";
  EXPECT_EQ(Stored()["modes"].size(), 6u);
  EXPECT_EQ(manager->GetTotalViews(), 0);
}

TEST_F(GameModesManagerTest, FortySeededDealsKeepTheirRules) {
  // A fixed seed makes the drawn deals the same on each run.
  engine::Random::InitState(2024);
  GameModesManager* manager = GameModesManager::Instance();
  // Starts as none, so the first comparisons have no earlier card to clash with.
  GameModesManager::Deal previous{M::none, M::none};
  for (int n = 0; n < 40; ++n) {
    const bool fixed = manager->NextIsHardcodedOptions();
    // The first nine deals, n 0 to 8, come from the fixed list; after that they are drawn.
    EXPECT_EQ(fixed, n < 9) << "deal " << n;
    const GameModesManager::Deal deal = manager->GetNewOptions();
    // Read after the deal but before the answer, because the answer moves the weights and with
    // them the ranking.
    const std::vector<M> ranking = manager->SortedModes();  // as ranked for this deal
    const std::string at = "deal " + std::to_string(n);
    EXPECT_NE(deal.first, deal.second) << at;
    if (n < 9) {
      EXPECT_EQ(deal, GameModesManager::FirstOptions()[static_cast<size_t>(n)]) << at;
    } else {
      // Among the drawn deals SuperBonus appears exactly at n 10, 15, 20, 25, 30 and 35.
      const bool superBonus = n >= 10 && n % 5 == 0;
      EXPECT_EQ(deal.first == M::SuperBonus || deal.second == M::SuperBonus, superBonus) << at;
      // Neither card repeats the last deal's first; only the ranked first card may repeat its
      // second.
      EXPECT_NE(deal.first, previous.first) << at;
      EXPECT_NE(deal.second, previous.first) << at;
      EXPECT_FALSE(deal.first == previous.second && deal.second == previous.second) << at;
      const auto has = [&](M mode) { return deal.first == mode || deal.second == mode; };
      // One of the two top-ranked modes has to be on offer. If the last deal's first card was one
      // of them, it is barred, so the other must appear; if not, either will do.
      if (previous.first == ranking[0]) {
        EXPECT_TRUE(has(ranking[1])) << at;
      } else if (previous.first == ranking[1]) {
        EXPECT_TRUE(has(ranking[0])) << at;
      } else {
        EXPECT_TRUE(has(ranking[0]) || has(ranking[1])) << at;
      }
    }
    // Views are counted when the cards are dealt, before the player answers.
    EXPECT_EQ(manager->GetTotalViews(), n + 1);
    // The player's answers cycle: the first card, the second, a skip.
    if (n % 3 == 0) manager->OnSelectOption(deal.first);
    if (n % 3 == 1) manager->OnSelectOption(deal.second);
    if (n % 3 == 2) manager->OnSkipOptions();
    const std::vector<int> weights = Weights(*manager);
    // SuperBonus keeps -1 whatever the answer; the loop below starts at 1 to leave it out of the 0
    // to 5 range.
    EXPECT_EQ(weights[0], -1) << at;
    for (size_t i = 1; i < weights.size(); ++i) {
      EXPECT_TRUE(weights[i] >= 0 && weights[i] <= 5) << at << " weight " << weights[i];
    }
    previous = deal;
  }
  int views = 0;
  for (M mode :
       {M::SuperBonus, M::Challenge, M::Race, M::BananaFrenzy, M::PortalRun, M::Football}) {
    views += manager->GetViews(mode);
  }
  // 40 deals of two cards each.
  EXPECT_EQ(views, 80);
  EXPECT_EQ(Stored()["totalViews"], 40);
}

TEST_F(GameModesManagerTest, ChoosingMovesTheWeightsWithinTheirRange) {
  // The first fixed deal is Race then Challenge.
  Store(R"({"modes": [3, 2], "weights": [5, 1], "views": [0, 0]})");
  GameModesManager* manager = GameModesManager::Instance();
  ASSERT_EQ(manager->GetNewOptions(), (GameModesManager::Deal{M::Race, M::Challenge}));
  manager->OnSelectOption(M::Race);
  // Race is already at the upper limit of 5 and stays there, while the card passed over drops from
  // 1 to 0.
  EXPECT_EQ(manager->GetWeight(M::Race), 5);
  EXPECT_EQ(manager->GetWeight(M::Challenge), 0);
  EXPECT_EQ(manager->GetLastSelectedOption(), M::Race);
  manager->OnSelectOption(M::Football);
  EXPECT_EQ(manager->GetLastSelectedOption(), M::Race) << "a card not dealt is no choice";

  // Challenge then SuperBonus: choosing SuperBonus changes no weight, the other card only rises.
  ASSERT_EQ(manager->GetNewOptions(), (GameModesManager::Deal{M::Challenge, M::SuperBonus}));
  manager->OnSelectOption(M::SuperBonus);
  EXPECT_EQ(Weights(*manager), (std::vector<int>{-1, 0, 5, 2, 2, 2}));
  // The same deal can be answered again. Challenge now rises from 0 to 1, and the skip below takes
  // it back to 0; SuperBonus stays at -1 throughout.
  manager->OnSelectOption(M::Challenge);
  EXPECT_EQ(Weights(*manager), (std::vector<int>{-1, 1, 5, 2, 2, 2}));
  manager->OnSkipOptions();
  EXPECT_EQ(Weights(*manager), (std::vector<int>{-1, 0, 5, 2, 2, 2}));
  EXPECT_EQ(manager->GetLastSelectedOption(), M::none);
}

TEST_F(GameModesManagerTest, LoadingResetsSuperBonusKeepsFreshValuesAndDropsUnknownModes) {
  // The three lists belong together by position: mode 1 has weight 4 and 7 views, mode 5 has
  // weight 0 and 3 views, and 99 is a mode that does not exist.
  Store(R"({"totalViews": 12, "lastOption1": 4, "modes": [1, 5, 99], "weights": [4, 0, 3],
            "views": [7, 3, 1], "unknownKey": true})");
  // Capturing starts before the manager is created, because loading is what logs the unknown mode.
  engine::LogCapture log;
  GameModesManager* manager = GameModesManager::Instance();
  EXPECT_EQ(manager->GetWeight(M::SuperBonus), -1);
  EXPECT_EQ(manager->GetViews(M::SuperBonus), 7);
  EXPECT_EQ(manager->GetWeight(M::PortalRun), 0);
  EXPECT_EQ(manager->GetWeight(M::Race), 2) << "a mode not listed keeps its fresh weight";
  EXPECT_EQ(manager->GetTotalViews(), 12);
  EXPECT_EQ(manager->GetLastOptions().first, M::BananaFrenzy);
  // The dropped mode reads as -1, the same as SuperBonus, and its stored 3 is gone.
  EXPECT_EQ(manager->GetWeight(static_cast<M>(99)), -1);
  EXPECT_TRUE(log.Contains("is no mode"));
  // Only PortalRun, fifth in the list, takes its weight from the record. SuperBonus is back at -1
  // and 99 is no longer listed.
  EXPECT_EQ(Stored()["weights"], nlohmann::ordered_json({-1, 2, 2, 2, 0, 2}))
      << "saved straight back";
  EXPECT_EQ(manager->SortedModes().back(), M::SuperBonus);
}

TEST_F(GameModesManagerTest, ADamagedRecordLeavesAFreshOne) {
  Store("{not json");
  engine::LogCapture log;
  GameModesManager* manager = GameModesManager::Instance();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not read"));
  EXPECT_EQ(Weights(*manager), (std::vector<int>{-1, 2, 2, 2, 2, 2}));
  // Stored() can parse the record again, so the broken text has been overwritten.
  EXPECT_EQ(Stored()["totalViews"], 0);
}

}  // namespace
}  // namespace game::testing
