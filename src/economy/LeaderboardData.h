#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/resources/Sprite.h"

namespace game {

// The made-up opponents of the tournament leaderboards, by position. Kept in memory for the run
// only; a position has a name exactly when it has a picture.
class LeaderboardData {
 public:
  // Position to an index into the opponent-name list.
  static inline std::map<int, int> playersNames;
  static inline std::map<int, std::shared_ptr<engine::Sprite>> playersSpheres;
  // Draws the ball picture of a new position. The interface's icon registry installs it when it
  // is created; until then positions get no picture.
  static inline std::function<std::shared_ptr<engine::Sprite>()> pickSphere;

  // The first use of a position, by either, draws its name and its picture together and keeps
  // them, so the two maps always hold the same positions.
  static std::string GetPlayerNameForPosition(int position);
  static std::shared_ptr<engine::Sprite> GetPlayerSphereForPosition(int position);

  static void ScramblePlayers();
  // Nothing unless both positions have a player.
  static void SwapPlayers(int a, int b);
  // Opens position for the player: it and the positions after it, up to the first free one, move
  // one place down. Nothing when position is free.
  static void AdvanceAllFromPosition(int position);
  static void ResetLeaderboardPlayers();
};

}  // namespace game
