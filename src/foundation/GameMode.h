#pragma once

#include <cstdint>

namespace game {

// The modes the pick-a-game chooser offers.
enum class GameMode : int32_t {
  none = 0,
  SuperBonus = 1,
  Challenge = 2,
  Race = 3,
  BananaFrenzy = 4,
  PortalRun = 5,
  Football = 6,
};

}  // namespace game
