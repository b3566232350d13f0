#pragma once

namespace game {

// The level runtime's part of the program's one list (app/GameComponents.cpp): its components
// for templates, the run report's "level" and "coins", the start target "level:<template>", and
// the no-network lock's release of the markers.
class LevelComponents {
 public:
  static void Register();
};

}  // namespace game
