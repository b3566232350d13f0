#pragma once

namespace game {

// The previews behind the start targets of the home, worlds and menu windows: each fills its
// screen with sample content that shows every widget, and shows it.
class MenuScreenPreviews {
 public:
  MenuScreenPreviews() = delete;

  static void Register();
};

}  // namespace game
