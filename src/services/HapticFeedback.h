#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The one entry point of haptic cues: callers name a pattern and never test the switch
// themselves. The switch is saved under "HapticEnabled" (1 on, 0 off, missing means on) and
// reads as off until Init has read it at the end of start-up, so cues during loading are silent.
class HapticFeedback {
 public:
  // Stored and passed as ints: any value may arrive, and those past Failure play nothing.
  enum class HapticFeedbackType : int32_t {
    SelectionChange = 0,
    ImpactLight = 1,
    ImpactMedium = 2,
    ImpactHeavy = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
    None = 7
  };

  static constexpr std::string_view ppKey = "HapticEnabled";

  HapticFeedback() = delete;

  static void Init();

  static bool IsEnabled();
  // Stored and flushed at once, so the choice survives the app being killed right after.
  static void IsEnabled(bool value);

  // Plays the pattern once while the switch is on. None, negative values and values past
  // Failure do nothing; the device's errors never reach the caller.
  static void Trigger(HapticFeedbackType type);
};

}  // namespace game
