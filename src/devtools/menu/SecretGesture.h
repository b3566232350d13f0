#pragma once

#include "engine/input/Touch.h"

namespace game {

// The tap sequence that opens the developer menu: taps in the top strip of the screen, the first
// two at its right end, the rest in its middle. Positions are pixels from the bottom-left corner;
// every comparison is strict. A miss anywhere starts the sequence again at the right end.
class SecretGesture {
 public:
  // What one frame shows of the pointer: how many touches, and for a single touch its phase and
  // position. A frame without a single touch neither counts nor resets.
  struct Frame {
    int touchCount = 0;
    engine::TouchPhase phase = engine::TouchPhase::Stationary;
    engine::Vector2 position{0, 0};
  };

  // The frame the way the player's input shows it now: the one touch, or (with no touch at all)
  // a press or release of the left mouse button standing in for it: a desktop has no touches.
  static Frame FromInput();

  // Runs one frame; true in the frame the count reaches tapsNeeded exactly (the count is 0 again).
  bool Step(const Frame& frame, int screenWidth, int screenHeight);
  // Whether the position lies in the zone of the next tap.
  bool IsTapPositionInTheZone(engine::Vector2 position, int screenWidth, int screenHeight) const;

  bool clickStartedInTheZone = false;
  int consecutiveValidTaps = 0;
  int consecutiveValidTapsNeeded = 10;
};

}  // namespace game
