#pragma once

#include <string>

#include "engine/input/KeyCode.h"

namespace engine {

// The characters typed this frame (UTF-8): the platform's typed text once it delivers any;
// otherwise read from the key presses of the Input facade (printable keys of a US layout, shift
// for capitals and the upper symbols, the keypad's digits; keys pressed in the same frame come in
// key order).
class KeyboardText {
 public:
  static std::string TypedThisFrame();
  // The character a key gives, 0 for keys that type nothing.
  static char CharacterFor(KeyCode key, bool shift);
};

}  // namespace engine
