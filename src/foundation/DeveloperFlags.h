#pragma once

#include "src/foundation/Single.h"

namespace game {

// The developer tools' flags that the rest of the game reads. The developer tools own them; until
// they exist the start-up fills them from the stored preferences.
struct DeveloperFlags {
  // The hidden developer menu was ever opened on this install: its resources are not real play.
  bool isCheater = false;
  // The developer menu's interface switch (on while the interface is hidden): the menu starts
  // at once, a campaign fall costs no life, the chooser is never offered and the campaign
  // finish goes straight to its end step.
  bool multipass = false;

  static DeveloperFlags& Get() { return Single<DeveloperFlags>::State(); }
};

}  // namespace game
