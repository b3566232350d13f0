#pragma once

namespace game {

// The developer tools' parts of the program, registered once at start-up from the program's
// list: the start-up's developer-tools hook (the respawn panel "DEBUG Respawner" and the hidden
// menu "DEBUG Controls" at the end of every start-up), the panel's template components, and the
// run-report key "devtools" (menuOpen, isCheater, multipass, yesAds, cheatingUsed,
// respawnButtons: the panel's captions or null without a panel, scene: the open developer scene,
// null while there are none).
class DevtoolsComponents {
 public:
  static void Register();
};

}  // namespace game
