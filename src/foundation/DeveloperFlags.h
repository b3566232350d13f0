#pragma once

#include "src/foundation/Single.h"

namespace game {

// The developer tools' flags that the rest of the game reads. The developer tools own them; until
// they exist the start-up fills them from the stored preferences.
struct DeveloperFlags {
  // The hidden developer menu was ever opened on this install: its resources are not real play.
  bool isCheater = false;
  // The developer menu's "SHOW/HIDE UI" switch, set while the interface is hidden: menu entry
  // presses start, a campaign fall keeps its life, no game chooser is offered and the finish goes
  // straight to its end.
  bool multipass = false;
  // The respawn panel moved the ball since the level changed: the run is no real result, so no
  // game record of it is uploaded.
  bool cheatingUsed = false;
  // The developer menu's "RESET PROGRESS" deleted the progress and reloaded the scene; the next
  // menu to reach its first frame quits. Until then the preference wrapper writes nothing, so
  // no save on the way (a destroy, a pause, the quit) puts the progress back.
  bool justResetProgress = false;

  static DeveloperFlags& Get() { return Single<DeveloperFlags>::State(); }
};

}  // namespace game
