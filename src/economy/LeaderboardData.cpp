/*
 * Fills leaderboard positions with opponents on first request and rearranges them afterwards.
 * Names and pictures sit in two static maps under the same keys, so every change here is made to
 * both.
 */
#include "src/economy/LeaderboardData.h"

#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "src/foundation/NameGenerator.h"

namespace game {

namespace {

void EnsurePlayer(int position) {
  if (LeaderboardData::playersNames.contains(position)) return;
  LeaderboardData::playersNames[position] = NorvexX::NameGenerator::GetNextNameIndex();
  // A null picture is stored as well. Only the name map is tested above, so later lookups do not
  // draw again for this position.
  LeaderboardData::playersSpheres[position] =
      LeaderboardData::pickSphere ? LeaderboardData::pickSphere() : nullptr;
}

}  // namespace

std::string LeaderboardData::GetPlayerNameForPosition(int position) {
  EnsurePlayer(position);
  return NorvexX::NameGenerator::GetNameByIndex(playersNames[position]);
}

std::shared_ptr<engine::Sprite> LeaderboardData::GetPlayerSphereForPosition(int position) {
  EnsurePlayer(position);
  return playersSpheres[position];
}

void LeaderboardData::ScramblePlayers() {
  // Swaps exchange values and leave the keys alone, so this list stays valid throughout. Each pair
  // is swapped with even odds: four positions give six draws.
  std::vector<int> positions;
  for (const auto& [position, name] : playersNames) positions.push_back(position);
  for (size_t i = 0; i < positions.size(); ++i) {
    for (size_t j = i + 1; j < positions.size(); ++j) {
      if (engine::Random::Value() < 0.5f) SwapPlayers(positions[i], positions[j]);
    }
  }
}

void LeaderboardData::SwapPlayers(int a, int b) {
  if (!playersNames.contains(a) || !playersNames.contains(b) || !playersSpheres.contains(a) ||
      !playersSpheres.contains(b)) {
    return;
  }
  std::swap(playersNames[a], playersNames[b]);
  std::swap(playersSpheres[a], playersSpheres[b]);
}

void LeaderboardData::AdvanceAllFromPosition(int position) {
  if (!playersNames.contains(position)) return;
  // With positions 3, 4, 5 and 7 filled, opening 3 finds 6 free: 5 moves to 6, 4 to 5, 3 to 4, and
  // 7 stays.
  int firstFree = position;
  while (playersNames.contains(firstFree)) ++firstFree;
  // From the far end inwards, so no entry is overwritten before it moved.
  for (int from = firstFree - 1; from >= position; --from) {
    playersNames[from + 1] = playersNames[from];
    playersSpheres[from + 1] = playersSpheres[from];
  }
  // The opened position holds no entry now, so a lookup of it would draw a new opponent.
  playersNames.erase(position);
  playersSpheres.erase(position);
}

void LeaderboardData::ResetLeaderboardPlayers() {
  playersNames.clear();
  playersSpheres.clear();
}

}  // namespace game
