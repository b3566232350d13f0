#pragma once

#include <array>
#include <string_view>

#include "engine/gui/GuiBehaviour.h"
#include "src/services/HapticFeedback.h"

namespace game {

// A test scene's panel for feeling each haptic pattern: a column of square buttons down the left
// edge of the overlay, one per pattern. It plays through HapticFeedback, so it obeys the switch.
class HapticTester : public engine::GuiBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "HapticTester";
  static constexpr float X = 10;
  static constexpr float TOP = 270;
  static constexpr float SIDE = 70;  // the buttons' size and the step between them
  static constexpr int FONT_SIZE = 50;

  struct Button {
    std::string_view text;
    HapticFeedback::HapticFeedbackType type;
  };
  // Top to bottom.
  static constexpr std::array<Button, 7> BUTTONS = {{
      {"L", HapticFeedback::HapticFeedbackType::ImpactLight},
      {"M", HapticFeedback::HapticFeedbackType::ImpactMedium},
      {"H", HapticFeedback::HapticFeedbackType::ImpactHeavy},
      {"F", HapticFeedback::HapticFeedbackType::Failure},
      {"S", HapticFeedback::HapticFeedbackType::Success},
      {"SC", HapticFeedback::HapticFeedbackType::SelectionChange},
      {"W", HapticFeedback::HapticFeedbackType::Warning},
  }};

  void OnGUI() override;
};

}  // namespace game
