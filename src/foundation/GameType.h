#pragma once

#include <cstdint>

namespace game {

// The kind of play; every play state records its own and the game-wide events carry it.
enum class GameType : int32_t {
  none = 0,
  Normal = 1,
  SuperBonus = 2,
  Challenge = 3,
  Race = 4,
  BananaFrenzy = 5,
  PortalRun = 6,
  GoalBall = 7,
  TournamentRace = 8,
  SingleLevel = 9,
  BonusPortal = 10,
  Airtime = 11,
  OneTry = 12,
  Countdown = 13,
  Bombs = 14,
};

}  // namespace game
