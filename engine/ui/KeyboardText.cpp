/*
 * Produces the text typed in the current frame. The platform's own string wins as soon as the
 * input facade reports text delivery; until then each key that went down this frame is mapped on
 * its own, with one shift state for the whole frame. A mapping of 0 means the key types nothing
 * and is dropped from the result.
 */
#include "engine/ui/KeyboardText.h"

#include "engine/input/Input.h"

namespace engine {

char KeyboardText::CharacterFor(KeyCode key, bool shift) {
  const int k = static_cast<int>(key);
  // The range tests and offsets need the letters, the digits and the keypad digits to be
  // consecutive in KeyCode: E is offset 4, giving 'e', or 'E' with shift.
  if (key >= KeyCode::A && key <= KeyCode::Z) {
    const int offset = k - static_cast<int>(KeyCode::A);
    return static_cast<char>((shift ? 'A' : 'a') + offset);
  }
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) {
    // Indexed by the digit, so the entry for 0 comes first: shift with Alpha2 reads index 2, '@'.
    static constexpr char SHIFTED[] = ")!@#$%^&*(";
    const int digit = k - static_cast<int>(KeyCode::Alpha0);
    return shift ? SHIFTED[digit] : static_cast<char>('0' + digit);
  }
  if (key >= KeyCode::Keypad0 && key <= KeyCode::Keypad9) {
    return static_cast<char>('0' + k - static_cast<int>(KeyCode::Keypad0));
  }
  switch (key) {
    case KeyCode::Space:
      return ' ';
    case KeyCode::KeypadPlus:
      return '+';
    case KeyCode::KeypadMinus:
      return '-';
    case KeyCode::Minus:
      return shift ? '_' : '-';
    case KeyCode::Equals:
      return shift ? '+' : '=';
    case KeyCode::Comma:
      return shift ? '<' : ',';
    case KeyCode::Period:
      return shift ? '>' : '.';
    case KeyCode::Slash:
      return shift ? '?' : '/';
    case KeyCode::Semicolon:
      return shift ? ':' : ';';
    case KeyCode::Quote:
      return shift ? '"' : '\'';
    case KeyCode::LeftBracket:
      return shift ? '{' : '[';
    case KeyCode::RightBracket:
      return shift ? '}' : ']';
    case KeyCode::Backslash:
      return shift ? '|' : '\\';
    case KeyCode::BackQuote:
      return shift ? '~' : '`';
    default:
      return 0;
  }
}

std::string KeyboardText::TypedThisFrame() {
  // A platform that types text knows the keyboard layout; key presses are only read as
  // characters where none arrives (scripted runs).
  if (Input::TextInputDelivered()) return Input::InputString();
  const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
  std::string typed;
  // Walks the key codes upward, so A and B pressed in one frame give "ab" whichever went down
  // first.
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
    const KeyCode key = static_cast<KeyCode>(k);
    if (!Input::GetKeyDown(key)) continue;
    if (char c = CharacterFor(key, shift)) typed.push_back(c);
  }
  return typed;
}

}  // namespace engine
