// The leaderboard climb as a model: its move time, the shape of the long climb, and the rows it
// places step by step. The finish window's tests check the same climb on real rows and time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "src/ui/LeaderboardClimb.h"

namespace game {
namespace {

constexpr float PITCH = 100;

struct Row {
  float y = 0;
  int number = 0;
  int occupant = 0;
};

LeaderboardClimb Climb(int start, int target) {
  LeaderboardClimb climb;
  climb.start = start;
  climb.target = target;
  climb.playerRow = std::min(start, 3);
  climb.pitch = PITCH;
  climb.moveDuration = climb.CalculateMoveDuration();
  return climb;
}

// Positions the climb's tween passes through, frame by frame at 60 Hz, ending on the target.
std::vector<float> Timeline(const LeaderboardClimb& climb) {
  std::vector<float> positions;
  const float duration = climb.IsShort() ? climb.ShortDuration() : climb.moveDuration;
  const int frames = static_cast<int>(std::ceil(duration * 60));
  for (int f = 0; f <= frames; ++f) {
    const float t = std::min(1.0f, static_cast<float>(f) / static_cast<float>(frames));
    if (climb.IsShort()) {
      const float eased = engine::Ease::Evaluate(engine::EaseType::OutSine, t);
      positions.push_back(static_cast<float>(climb.start) +
                          eased * static_cast<float>(climb.target - climb.start));
    } else {
      positions.push_back(climb.PositionAt01(t));
    }
  }
  return positions;
}

TEST(LeaderboardClimbTest, MoveTimeCountsWholePairsBeyondTheEndAndIsCapped) {
  struct Case {
    int start, target;
    float seconds;
  };
  const Case cases[] = {
      {57, 55, 2.0f},  {60, 56, 2.0f},                                  // within the final part
      {61, 56, 2.2f},  {62, 56, 2.3f}, {63, 56, 2.3f},                  // pairs, not ranks
      {100, 80, 3.0f}, {20, 10, 2.5f}, {70, 10, 4.0f}, {100, 1, 4.0f},  // capped
      {40, 40, 2.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(LeaderboardClimb::CalculateMoveDuration(c.start, c.target, 4, 2), c.seconds, 1e-5)
        << c.start << " to " << c.target;
  }
  EXPECT_NEAR(LeaderboardClimb::CalculateMoveDuration(30, 10, 4, 1), 2.0f, 1e-5) << "own cap";
}

TEST(LeaderboardClimbTest, LongClimbRushesTheFarRanksAndSlowsOverTheLastFour) {
  LeaderboardClimb climb = Climb(100, 80);
  ASSERT_FALSE(climb.IsShort());
  ASSERT_NEAR(climb.moveDuration, 3.0f, 1e-5);
  EXPECT_FLOAT_EQ(climb.PositionAt01(0), 100);
  EXPECT_NEAR(climb.PositionAt01(1.0f / 3), 84, 1e-2) << "the far part takes the first third";
  EXPECT_FLOAT_EQ(climb.PositionAt01(1), 80);
  // Accelerating through the far ranks: the first half of that part covers under half of them.
  EXPECT_GT(climb.PositionAt01(1.0f / 6), 92);
  // Slowing down at the end: the first half of the final part covers over half of its ranks.
  EXPECT_LT(climb.PositionAt01(2.0f / 3), 82);
  float previous = 101;
  for (float v = 0; v <= 1.0001f; v += 0.01f) {
    const float rank = climb.PositionAt01(std::min(v, 1.0f));
    EXPECT_LE(rank, previous) << v;
    previous = rank;
  }
  // A climb of exactly the final part is all final part.
  LeaderboardClimb four = Climb(60, 56);
  EXPECT_FALSE(four.IsShort());
  EXPECT_FLOAT_EQ(four.PositionAt01(0), 60);
  EXPECT_FLOAT_EQ(four.PositionAt01(1), 56);
}

TEST(LeaderboardClimbTest, ShortClimbStepsRowByRow) {
  LeaderboardClimb climb = Climb(57, 55);
  ASSERT_TRUE(climb.IsShort());
  EXPECT_FLOAT_EQ(climb.ShortDuration(), 1.0f);

  // At the start the player is still at 57 in the fourth row; the rivals at 55 and 56 have
  // already been moved down in the data, so they show their old numbers with the next entry.
  const LeaderboardClimb::Step first = climb.At(57);
  EXPECT_EQ(first.current, 57);
  EXPECT_FLOAT_EQ(first.playerY, PITCH / 2 - 3 * PITCH);
  EXPECT_FALSE(first.playerScale);
  ASSERT_EQ(first.placeCount, 6) << "the start rank is skipped";
  struct Expected {
    int row, number, occupant;
    float slot;
  };
  const Expected atStart[] = {{0, 54, 54, 0}, {1, 55, 56, 1}, {2, 56, 57, 2},
                              {4, 58, 58, 4}, {5, 59, 59, 5}, {6, 60, 60, 6}};
  for (int i = 0; i < 6; ++i) {
    const auto& place = first.places[static_cast<size_t>(i)];
    EXPECT_EQ(place.row, atStart[i].row) << i;
    EXPECT_EQ(place.number, atStart[i].number) << i;
    EXPECT_EQ(place.occupant, atStart[i].occupant) << i;
    EXPECT_FLOAT_EQ(place.y, LeaderboardClimb::SlotY(PITCH, atStart[i].slot)) << i;
  }

  // Half-way past 56: the rounded rank is the even one, and 56's rival is overtaken.
  const LeaderboardClimb::Step half = climb.At(55.5f);
  EXPECT_EQ(half.current, 56);
  const auto overtaken = std::find_if(half.places.begin(), half.places.begin() + half.placeCount,
                                      [](const auto& p) { return p.y < PITCH / 2 - 3 * PITCH; });
  ASSERT_NE(overtaken, half.places.begin() + half.placeCount);
  EXPECT_EQ(overtaken->number, 57);
  EXPECT_EQ(overtaken->occupant, 57);

  // Arrival: both overtaken rows sit one rank lower, the row is back at scale 1.
  const LeaderboardClimb::Step end = climb.At(55);
  EXPECT_EQ(end.current, 55);
  ASSERT_TRUE(end.playerScale);
  EXPECT_FLOAT_EQ(*end.playerScale, 1);
  const Expected atEnd[] = {{0, 52, 52, 0}, {1, 53, 53, 1}, {2, 54, 54, 2},
                            {4, 56, 56, 4}, {5, 57, 57, 5}, {6, 58, 58, 6}};
  for (int i = 0; i < 6; ++i) {
    const auto& place = end.places[static_cast<size_t>(i)];
    EXPECT_EQ(place.row, atEnd[i].row) << i;
    EXPECT_EQ(place.number, atEnd[i].number) << i;
    EXPECT_EQ(place.occupant, atEnd[i].occupant) << i;
    EXPECT_NEAR(place.y, LeaderboardClimb::SlotY(PITCH, atEnd[i].slot), 1e-3) << i;
  }
}

TEST(LeaderboardClimbTest, LastTenthSlidesThePassedRowsDownAndShrinksThePlayer) {
  LeaderboardClimb climb = Climb(57, 55);
  const LeaderboardClimb::Step before = climb.At(55.2f);
  EXPECT_FALSE(before.playerScale) << "the scale-up tween still drives the row";
  const LeaderboardClimb::Step entering = climb.At(55.1f - 1e-4f);
  ASSERT_TRUE(entering.playerScale);
  EXPECT_NEAR(*entering.playerScale, climb.playerScale, 1e-3);
  const LeaderboardClimb::Step midway = climb.At(55.05f);
  ASSERT_TRUE(midway.playerScale);
  EXPECT_GT(*midway.playerScale, 1);
  EXPECT_LT(*midway.playerScale, climb.playerScale);
  // The row of rank 55 (just passed) is being pushed below the player by part of a pitch.
  const auto& passed = midway.places[3];
  EXPECT_EQ(passed.number, 56);
  EXPECT_LT(passed.y, midway.playerY);
  EXPECT_GT(passed.y, midway.playerY - PITCH);
}

// Every climb, played frame by frame, ends with the rows it placed reading straight down through
// the player's row, one pitch apart, each rival on its own number.
TEST(LeaderboardClimbTest, EveryClimbEndsWithAnOrderedList) {
  struct Case {
    int start, target;
  };
  const Case cases[] = {{57, 55}, {57, 56}, {100, 80}, {160, 100},
                        {60, 45}, {3, 1},   {5, 2},    {12, 4}};
  for (const Case& c : cases) {
    const LeaderboardClimb climb = Climb(c.start, c.target);
    const std::string name = std::to_string(c.start) + " to " + std::to_string(c.target);
    int previousRank = c.start;
    LeaderboardClimb::Step step;
    for (float position : Timeline(climb)) {
      step = climb.At(position);
      EXPECT_LE(step.current, previousRank) << name << " at " << position;
      previousRank = step.current;
    }
    ASSERT_EQ(step.current, c.target) << name;
    EXPECT_NEAR(step.playerY,
                LeaderboardClimb::SlotY(PITCH, static_cast<float>(std::min(c.target, 3))), 1e-3)
        << name;

    std::vector<Row> rows{{step.playerY, step.current, step.current}};
    std::vector<int> listRows;
    for (int i = 0; i < step.placeCount; ++i) {
      const auto& place = step.places[static_cast<size_t>(i)];
      rows.push_back({place.y, place.number, place.occupant});
      listRows.push_back(place.row);
    }
    EXPECT_EQ(step.placeCount, c.start - c.target <= 3 ? 6 : 7) << name;
    EXPECT_EQ(std::count(listRows.begin(), listRows.end(), climb.playerRow), 0) << name;
    EXPECT_TRUE(std::is_sorted(listRows.begin(), listRows.end())) << name;
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.y > b.y; });
    for (size_t i = 1; i < rows.size(); ++i) {
      EXPECT_NEAR(rows[i - 1].y - rows[i].y, PITCH, 1e-2) << name << ", row " << i;
      EXPECT_EQ(rows[i].number, rows[i - 1].number + 1) << name << ", row " << i;
      EXPECT_EQ(rows[i].occupant, rows[i].number) << name << ", row " << i;
    }
  }
}

}  // namespace
}  // namespace game
