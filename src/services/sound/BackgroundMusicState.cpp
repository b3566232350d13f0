/*
 * Maps each background music state to its name for the audio run report.
 */
#include "src/services/sound/BackgroundMusicState.h"

namespace game {

std::string BackgroundMusicStateName(BackgroundMusicState state) {
  switch (state) {
    case BackgroundMusicState::Undefined:
      return "Undefined";
    case BackgroundMusicState::Garage:
      return "Garage";
    case BackgroundMusicState::Map:
      return "Map";
    case BackgroundMusicState::PVP:
      return "PVP";
    case BackgroundMusicState::Gameplay:
      return "Gameplay";
  }
  // Reached only by a number outside the enum, for example 7, which gives "7".
  return std::to_string(static_cast<int>(state));
}

}  // namespace game
