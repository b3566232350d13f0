#pragma once

namespace game {

// The previews behind "screen:<Name>" for the finish screens and the mission and duel results:
// each fills its window as its finish flow would and shows it.
class FinishScreenPreviews {
 public:
  FinishScreenPreviews() = delete;

  static void Register();
};

}  // namespace game
