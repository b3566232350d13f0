#pragma once

namespace game {

// Which input sources GeneralInput may create. The game ships with touch and mouse only; the
// demo program turns the keyboard on from its command line.
class InputConfig {
 public:
  InputConfig() = delete;

  static inline bool useTouchInput = true;
  static inline bool useTrackpadTouchInput = false;
  static inline bool useMouseInput = true;
  static inline bool useKeyboardInput = false;
  static inline bool useDPadInput = false;
};

}  // namespace game
