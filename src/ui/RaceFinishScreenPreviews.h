#pragma once

namespace game {

// The previews behind the start targets of the tournament's finish windows: the leaderboard plays
// its result animation (a third place lifting the player from rank 60 to 45) and the winners'
// window shows a first place's podium reward.
class RaceFinishScreenPreviews {
 public:
  RaceFinishScreenPreviews() = delete;

  static void Register();
};

}  // namespace game
