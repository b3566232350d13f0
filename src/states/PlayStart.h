#pragma once

#include <string_view>

namespace game {

class SharedData;
class StateMenu;

// The campaign as the player starts it, for a run: "play:<N>" lays the window out around level
// N as "campaign:<n>" does, and once start-up has handed over to the menu, presses the menu's
// start, so the level is played by the campaign's play state from its start and the loop goes
// on from there (finish, next level, back to the menu). The level-chain's "campaign:<n>" keeps
// playing the window's level by itself; the menu steps aside for it.
class PlayStart {
 public:
  PlayStart() = delete;

  // The menu of the running machine while it is the current state; none otherwise.
  static StateMenu* CurrentMenu(SharedData& shared);
  // The "play" target, and "campaign" with the menu stepping aside before it takes over.
  static void Register();
};

}  // namespace game
