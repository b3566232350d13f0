#pragma once

namespace game {

// The previews behind the start targets of the two tournament start windows, filled as the menu
// fills them before a race.
class StartRacesPreviews {
 public:
  StartRacesPreviews() = delete;

  static void Register();
};

}  // namespace game
