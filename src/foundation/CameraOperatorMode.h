#pragma once

#include <cstdint>

namespace game {

// The game camera's modes; the camera operator spells it `CameraOperator::Mode`. Never renumber:
// states and tools name modes by value.
enum class CameraOperatorMode : int32_t {
  game = 0,
  gameRacesSG = 1,
  gameStart = 2,
  gameTutorial = 3,
  gameStartRaces = 4,
  gameStartRacesSG = 5,
  menu = 6,
  garage = 7,
  worlds = 8,
  ballsCollection = 9,
  ballsProgression = 10,
  gate = 11,
  gateFinish = 12,
  gameFinish = 13,
  gameFinishPortals = 14,
  gameFinishRaces = 15,
  roullete = 16,
  pvpStart = 17,
  pvpEnter = 18,
  pvpGoal = 19,
  hardSectionFinish = 20,
  freelook = 21,
  mouseorbit = 22,
};

}  // namespace game
