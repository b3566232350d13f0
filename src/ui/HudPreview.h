#pragma once

namespace game {

class SharedData;
class UI;

// The preview behind "screen:HUD": the campaign's HUD as a level shows it (title, progress, the
// life strip, the skip and try-again buttons), every other in-game display hidden.
class HudPreview {
 public:
  static constexpr const char* NAME = "HUD";
  // The believable state the preview shows.
  static constexpr int LEVEL = 12;
  static constexpr float PROGRESS = 0.42f;
  static constexpr int LIVES = 3;

  HudPreview() = delete;

  static void Register();
  static void Fill(UI& registry, SharedData& shared);
  // Whether the campaign HUD is on screen (its progress bar is).
  static bool Shown(const UI& registry);
};

}  // namespace game
