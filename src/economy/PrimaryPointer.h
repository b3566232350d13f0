#pragma once

namespace game {

// The player's main pointer: mouse button 0, or the first finger down. Fingers drive mouse
// button 0 only while the input simulates the mouse with touches, which the ball's input turns
// off in levels; then the first touch is read directly.
class PrimaryPointer {
 public:
  // True in the frame the pointer went down or up.
  static bool Pressed();
  static bool Released();
};

}  // namespace game
