/*
 * Checks the leaderboard's invented players: a position draws a name index and a picture when
 * first asked for, keeps them, and later moves them as one when players advance, swap or are
 * scrambled. The names and pictures live in two static maps keyed by position, so the fixture
 * resets them before and after a test, together with the static picture picker. Tests fill
 * positions, take a snapshot that joins both maps, run one operation and compare snapshots. The
 * scramble tests seed the shared random generator, whose state the fixture saves first and puts
 * back last.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "src/economy/LeaderboardData.h"
#include "src/foundation/NameGenerator.h"

namespace game {
namespace {

using Player = std::pair<int, std::shared_ptr<engine::Sprite>>;

class LeaderboardDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before the test draws or seeds, so that TearDown hands the following tests the
    // sequence they would have had.
    savedRandom = engine::Random::GetState();
    LeaderboardData::ResetLeaderboardPlayers();
    // The interface's picker, as the icon registry installs it: a new picture on every draw.
    LeaderboardData::pickSphere = [] { return std::make_shared<engine::Sprite>(); };
  }
  void TearDown() override {
    LeaderboardData::ResetLeaderboardPlayers();
    LeaderboardData::pickSphere = nullptr;
    engine::Random::SetState(savedRandom);
  }

  // Asking for the name is enough: the first request stores a picture for the position too, which
  // Players() relies on. The returned texts are not needed.
  static void Fill(std::initializer_list<int> positions) {
    for (int position : positions) LeaderboardData::GetPlayerNameForPosition(position);
  }

  // Joins both maps into one player per position, the name as its index rather than its text. A
  // name without a picture entry makes at() throw.
  static std::map<int, Player> Players() {
    std::map<int, Player> players;
    for (const auto& [position, name] : LeaderboardData::playersNames) {
      players[position] = {name, LeaderboardData::playersSpheres.at(position)};
    }
    // The loop walks the names, so a picture left behind at a position without a name would go
    // unnoticed but for this size check.
    EXPECT_EQ(LeaderboardData::playersNames.size(), LeaderboardData::playersSpheres.size());
    return players;
  }

  // Drops the positions, leaving who is paired with which picture. The picker makes a new sprite
  // for each draw, so two players with the same name index still count as two.
  static std::set<Player> Pairs(const std::map<int, Player>& players) {
    std::set<Player> pairs;
    for (const auto& [position, player] : players) pairs.insert(player);
    return pairs;
  }

  engine::Engine engine;
  engine::RandomState savedRandom;
};

TEST_F(LeaderboardDataTest, APositionKeepsWhatItDrewUntilReset) {
  const std::string name = LeaderboardData::GetPlayerNameForPosition(4);
  const auto sprite = LeaderboardData::GetPlayerSphereForPosition(4);
  ASSERT_NE(sprite, nullptr);
  // The map holds an index into the generated names, so the text has to be looked up before it can
  // be compared.
  EXPECT_EQ(name, NorvexX::NameGenerator::GetNameByIndex(LeaderboardData::playersNames.at(4)));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(LeaderboardData::GetPlayerNameForPosition(4), name);
    EXPECT_EQ(LeaderboardData::GetPlayerSphereForPosition(4), sprite);
  }
  // The picture alone asks for a new position's name as well.
  LeaderboardData::GetPlayerSphereForPosition(9);
  EXPECT_TRUE(LeaderboardData::playersNames.contains(9));

  LeaderboardData::ResetLeaderboardPlayers();
  EXPECT_TRUE(LeaderboardData::playersNames.empty());
  EXPECT_TRUE(LeaderboardData::playersSpheres.empty());
}

TEST_F(LeaderboardDataTest, PlayersWithoutPickerHaveNamesButNoPictures) {
  // Without a picker a position still gets an entry in the picture map, but a null one.
  LeaderboardData::pickSphere = nullptr;
  EXPECT_FALSE(LeaderboardData::GetPlayerNameForPosition(1).empty());
  EXPECT_EQ(LeaderboardData::GetPlayerSphereForPosition(1), nullptr);
}

TEST_F(LeaderboardDataTest, AdvanceOpensThePositionAndShiftsUpToTheFirstGap) {
  // In the second case position 2 opens: player 2 moves to 3 and player 3 to 4, which was free, so
  // 5 and 6 stay. In the third, position 3 is already free and nobody moves.
  const struct {
    std::initializer_list<int> filled;
    int advance;
    std::map<int, int> moved;  // new position -> old position
  } cases[] = {
      {{1, 2, 3, 4, 5}, 3, {{1, 1}, {2, 2}, {4, 3}, {5, 4}, {6, 5}}},
      {{1, 2, 3, 5, 6}, 2, {{1, 1}, {3, 2}, {4, 3}, {5, 5}, {6, 6}}},
      {{1, 2}, 3, {{1, 1}, {2, 2}}},
      {{7}, 7, {{8, 7}}},
  };
  for (const auto& c : cases) {
    LeaderboardData::ResetLeaderboardPlayers();
    Fill(c.filled);
    const std::map<int, Player> before = Players();
    LeaderboardData::AdvanceAllFromPosition(c.advance);
    // Whole maps are compared, so the opened position must also be absent: after advancing from 3
    // in the first case there is no entry 3.
    std::map<int, Player> expected;
    for (const auto& [to, from] : c.moved) expected[to] = before.at(from);
    EXPECT_EQ(Players(), expected) << "advance " << c.advance;
  }
}

TEST_F(LeaderboardDataTest, SwapExchangesWholePlayersOnlyWhenBothExist) {
  Fill({1, 2, 3});
  const std::map<int, Player> before = Players();
  LeaderboardData::SwapPlayers(1, 3);
  EXPECT_EQ(Players(),
            (std::map<int, Player>{{1, before.at(3)}, {2, before.at(2)}, {3, before.at(1)}}));
  LeaderboardData::SwapPlayers(2, 8);
  // The missing player is tried on both sides. Neither call may move player 2 or create an entry
  // for position 8.
  LeaderboardData::SwapPlayers(8, 2);
  EXPECT_EQ(Players().at(2), before.at(2));
  EXPECT_FALSE(LeaderboardData::playersNames.contains(8));
}

TEST_F(LeaderboardDataTest, ScrambleKeepsNamesWithTheirPictures) {
  Fill({1, 2, 3, 4, 5, 6, 7, 8});
  const std::map<int, Player> before = Players();
  // The seed has to be one that swaps at least once, or the final check that the order changed
  // would fail for a correct scramble.
  engine::Random::InitState(5);
  LeaderboardData::ScramblePlayers();
  const std::map<int, Player> after = Players();
  EXPECT_EQ(Pairs(after), Pairs(before));
  EXPECT_NE(after, before);
}

TEST_F(LeaderboardDataTest, ScrambleDrawsOnceForEveryPair) {
  Fill({2, 4, 6, 8, 10});
  engine::Random::InitState(9);
  // Five players make 5 * 4 / 2 = 10 pairs. Equal generator states afterwards show that a draw is
  // spent on a pair whether or not it leads to a swap.
  for (int i = 0; i < 10; ++i) engine::Random::Value();
  const engine::RandomState afterTenDraws = engine::Random::GetState();
  engine::Random::InitState(9);
  LeaderboardData::ScramblePlayers();
  EXPECT_EQ(engine::Random::GetState(), afterTenDraws);
}

TEST_F(LeaderboardDataTest, ScrambleTriesEachEarlierPositionWithEachLaterOneInOrder) {
  // Filled out of order on purpose: the scramble must go by ascending position, not by the order
  // in which players were created.
  Fill({3, 1, 9, 5});
  // The expected players are carried from one seed to the next, since each scramble starts from
  // the result of the previous one.
  std::map<int, Player> expected = Players();
  const int positions[] = {1, 3, 5, 9};
  for (int seed : {1, 2, 7, 11}) {
    engine::Random::InitState(seed);
    // Repeats the scramble by hand. The pairs come as (1,3), (1,5), (1,9), (3,5), (3,9), (5,9),
    // one draw each, and a swap acts on whoever stands there by then. Another loop order would
    // match the draws to other pairs.
    for (size_t i = 0; i < 4; ++i) {
      for (size_t j = i + 1; j < 4; ++j) {
        if (engine::Random::Value() < 0.5f) {
          std::swap(expected[positions[i]], expected[positions[j]]);
        }
      }
    }
    engine::Random::InitState(seed);
    LeaderboardData::ScramblePlayers();
    EXPECT_EQ(Players(), expected) << "seed " << seed;
  }
}

TEST_F(LeaderboardDataTest, TwoPlayersSwapAboutHalfTheTime) {
  Fill({1, 2});
  engine::Random::InitState(3);
  int swaps = 0;
  for (int i = 0; i < 1000; ++i) {
    const int first = LeaderboardData::playersNames.at(1);
    LeaderboardData::ScramblePlayers();
    // A swap shows as a changed name index at position 1, which works only while the two players
    // have different indices.
    if (LeaderboardData::playersNames.at(1) != first) ++swaps;
  }
  // Around 500 swaps are expected with a standard deviation of about 16, so the limits lie more
  // than four deviations away.
  EXPECT_GT(swaps, 430);
  EXPECT_LT(swaps, 570);
}

}  // namespace
}  // namespace game
