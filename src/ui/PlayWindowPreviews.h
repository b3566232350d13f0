#pragma once

namespace game {

// The previews behind "screen:<Name>" for the duel and race displays, the in-game windows and
// the hints: each fills its screen as a play state would and shows it.
class PlayWindowPreviews {
 public:
  PlayWindowPreviews() = delete;

  static void Register();
};

}  // namespace game
