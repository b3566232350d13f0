#pragma once

#include "engine/platform/HapticsService.h"

namespace game {

// The game's haptic cues over the device's haptics: buttons use the selection pattern, the
// trampoline the heavy impact. The switch is on until something turns it off. The seam for the
// haptics feature: its start-up step (HapticFeedback::Init, reading the saved preference
// "HapticEnabled", default on) and the settings toggle set the switch through SetEnabled.
class HapticFeedback {
 public:
  HapticFeedback() = delete;

  // Plays the pattern once when the switch is on; nothing otherwise.
  static void Trigger(engine::HapticPattern pattern);

  static bool IsEnabled();
  static void SetEnabled(bool enabled);
};

}  // namespace game
