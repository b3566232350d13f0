#pragma once

#include <cstdint>
#include <string>

namespace game {

// Which background loop plays under the level music. Only Map and Gameplay switch anything.
enum class BackgroundMusicState : int32_t {
  Undefined = 0,
  Garage = 1,
  Map = 2,
  PVP = 3,
  Gameplay = 4
};

// The member's name; the decimal value for a number that names no member.
std::string BackgroundMusicStateName(BackgroundMusicState state);

}  // namespace game
