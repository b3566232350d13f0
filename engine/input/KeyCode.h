/*
 * Keeps the set of keys in a single macro list from which both the enum here and the lookup table
 * behind the functions are generated, so enumerator, name and SDL keycode cannot drift apart. The
 * SDLK names are only text until an expansion uses them, and the enum drops them, so this header
 * does not need SDL's. An SDL keycode and a key name both lead to the same enumerators, and an
 * enumerator leads back to its name.
 */
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Keys by what their cap shows (letters follow the keyboard layout). Names are the enumerator
// names ("A", "LeftArrow", "Alpha1"); scripted input files use them.
#define VANTU_KEY_CODES(ENTRY)           \
  ENTRY(Backspace, SDLK_BACKSPACE)       \
  ENTRY(Tab, SDLK_TAB)                   \
  ENTRY(Return, SDLK_RETURN)             \
  ENTRY(Escape, SDLK_ESCAPE)             \
  ENTRY(Space, SDLK_SPACE)               \
  ENTRY(Delete, SDLK_DELETE)             \
  ENTRY(Insert, SDLK_INSERT)             \
  ENTRY(Home, SDLK_HOME)                 \
  ENTRY(End, SDLK_END)                   \
  ENTRY(PageUp, SDLK_PAGEUP)             \
  ENTRY(PageDown, SDLK_PAGEDOWN)         \
  ENTRY(UpArrow, SDLK_UP)                \
  ENTRY(DownArrow, SDLK_DOWN)            \
  ENTRY(LeftArrow, SDLK_LEFT)            \
  ENTRY(RightArrow, SDLK_RIGHT)          \
  ENTRY(Alpha0, SDLK_0)                  \
  ENTRY(Alpha1, SDLK_1)                  \
  ENTRY(Alpha2, SDLK_2)                  \
  ENTRY(Alpha3, SDLK_3)                  \
  ENTRY(Alpha4, SDLK_4)                  \
  ENTRY(Alpha5, SDLK_5)                  \
  ENTRY(Alpha6, SDLK_6)                  \
  ENTRY(Alpha7, SDLK_7)                  \
  ENTRY(Alpha8, SDLK_8)                  \
  ENTRY(Alpha9, SDLK_9)                  \
  ENTRY(A, SDLK_a)                       \
  ENTRY(B, SDLK_b)                       \
  ENTRY(C, SDLK_c)                       \
  ENTRY(D, SDLK_d)                       \
  ENTRY(E, SDLK_e)                       \
  ENTRY(F, SDLK_f)                       \
  ENTRY(G, SDLK_g)                       \
  ENTRY(H, SDLK_h)                       \
  ENTRY(I, SDLK_i)                       \
  ENTRY(J, SDLK_j)                       \
  ENTRY(K, SDLK_k)                       \
  ENTRY(L, SDLK_l)                       \
  ENTRY(M, SDLK_m)                       \
  ENTRY(N, SDLK_n)                       \
  ENTRY(O, SDLK_o)                       \
  ENTRY(P, SDLK_p)                       \
  ENTRY(Q, SDLK_q)                       \
  ENTRY(R, SDLK_r)                       \
  ENTRY(S, SDLK_s)                       \
  ENTRY(T, SDLK_t)                       \
  ENTRY(U, SDLK_u)                       \
  ENTRY(V, SDLK_v)                       \
  ENTRY(W, SDLK_w)                       \
  ENTRY(X, SDLK_x)                       \
  ENTRY(Y, SDLK_y)                       \
  ENTRY(Z, SDLK_z)                       \
  ENTRY(F1, SDLK_F1)                     \
  ENTRY(F2, SDLK_F2)                     \
  ENTRY(F3, SDLK_F3)                     \
  ENTRY(F4, SDLK_F4)                     \
  ENTRY(F5, SDLK_F5)                     \
  ENTRY(F6, SDLK_F6)                     \
  ENTRY(F7, SDLK_F7)                     \
  ENTRY(F8, SDLK_F8)                     \
  ENTRY(F9, SDLK_F9)                     \
  ENTRY(F10, SDLK_F10)                   \
  ENTRY(F11, SDLK_F11)                   \
  ENTRY(F12, SDLK_F12)                   \
  ENTRY(LeftShift, SDLK_LSHIFT)          \
  ENTRY(RightShift, SDLK_RSHIFT)         \
  ENTRY(LeftControl, SDLK_LCTRL)         \
  ENTRY(RightControl, SDLK_RCTRL)        \
  ENTRY(LeftAlt, SDLK_LALT)              \
  ENTRY(RightAlt, SDLK_RALT)             \
  ENTRY(Keypad0, SDLK_KP_0)              \
  ENTRY(Keypad1, SDLK_KP_1)              \
  ENTRY(Keypad2, SDLK_KP_2)              \
  ENTRY(Keypad3, SDLK_KP_3)              \
  ENTRY(Keypad4, SDLK_KP_4)              \
  ENTRY(Keypad5, SDLK_KP_5)              \
  ENTRY(Keypad6, SDLK_KP_6)              \
  ENTRY(Keypad7, SDLK_KP_7)              \
  ENTRY(Keypad8, SDLK_KP_8)              \
  ENTRY(Keypad9, SDLK_KP_9)              \
  ENTRY(KeypadEnter, SDLK_KP_ENTER)      \
  ENTRY(KeypadPlus, SDLK_KP_PLUS)        \
  ENTRY(KeypadMinus, SDLK_KP_MINUS)      \
  ENTRY(Minus, SDLK_MINUS)               \
  ENTRY(Equals, SDLK_EQUALS)             \
  ENTRY(Comma, SDLK_COMMA)               \
  ENTRY(Period, SDLK_PERIOD)             \
  ENTRY(Slash, SDLK_SLASH)               \
  ENTRY(Semicolon, SDLK_SEMICOLON)       \
  ENTRY(Quote, SDLK_QUOTE)               \
  ENTRY(LeftBracket, SDLK_LEFTBRACKET)   \
  ENTRY(RightBracket, SDLK_RIGHTBRACKET) \
  ENTRY(Backslash, SDLK_BACKSLASH)       \
  ENTRY(BackQuote, SDLK_BACKQUOTE)

// Values follow list order from None = 0: Backspace is 1, Alpha0 is 16, A is 26. Each value is
// also the row of its key in the lookup table, so None has to stay first and no enumerator may be
// given a value of its own. Count comes last and so equals the number of rows, None included. An
// entry added in the middle of the list shifts the values after it, which matters wherever they
// are kept as numbers; names stay the same.
enum class KeyCode {
  None,
// Uses the name and ignores the keycode: ENTRY(Tab, SDLK_TAB) becomes just Tab.
#define VANTU_KEY_ENUM(name, sdl) name,
  VANTU_KEY_CODES(VANTU_KEY_ENUM)
#undef VANTU_KEY_ENUM
      Count
};

// A value outside the table, such as Count or a negative one, gives "None" rather than reading
// past the end. The view points at a string literal, so it stays valid for the whole run.
std::string_view KeyCodeName(KeyCode key);
// Compares names exactly, case included: "LeftArrow" matches and "leftarrow" gives nullopt. The
// text "None" is a known name and gives KeyCode::None, so an unknown name shows only in the empty
// optional.
std::optional<KeyCode> ParseKeyCode(std::string_view name);
// KeyCode::None for keys the game has no code for.
KeyCode KeyCodeFromSdl(int sdlKeycode);

}  // namespace engine
