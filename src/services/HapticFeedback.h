#pragma once

#include "engine/platform/HapticsService.h"

namespace game {

// The game's haptic cues over the device's haptics: buttons use the selection pattern, the
// trampoline the heavy impact. The switch is on until the settings turn it off; reading the saved
// preference "HapticEnabled" into it at start-up belongs to the settings' haptics owner (Init),
// which sets it through SetEnabled.
class HapticFeedback {
 public:
  HapticFeedback() = delete;

  // Plays the pattern once when the switch is on; nothing otherwise.
  static void Trigger(engine::HapticPattern pattern);

  static bool IsEnabled();
  static void SetEnabled(bool enabled);
};

}  // namespace game
