#pragma once

namespace game {

// Coins a level screen would show for finishing, per star and for a record.
struct LevelRewards {
  int finish = 0;
  int star = 0;
  int record = 0;

  LevelRewards() = default;
  LevelRewards(int finishValue, int starValue, int recordValue)
      : finish(finishValue), star(starValue), record(recordValue) {}
};

}  // namespace game
