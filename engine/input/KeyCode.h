#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Keys by what their cap shows (letters follow the keyboard layout). Names are the enumerator
// names ("A", "LeftArrow", "Alpha1"); scripted input files use them.
#define VANTU_KEY_CODES(X)           \
  X(Backspace, SDLK_BACKSPACE)       \
  X(Tab, SDLK_TAB)                   \
  X(Return, SDLK_RETURN)             \
  X(Escape, SDLK_ESCAPE)             \
  X(Space, SDLK_SPACE)               \
  X(Delete, SDLK_DELETE)             \
  X(Insert, SDLK_INSERT)             \
  X(Home, SDLK_HOME)                 \
  X(End, SDLK_END)                   \
  X(PageUp, SDLK_PAGEUP)             \
  X(PageDown, SDLK_PAGEDOWN)         \
  X(UpArrow, SDLK_UP)                \
  X(DownArrow, SDLK_DOWN)            \
  X(LeftArrow, SDLK_LEFT)            \
  X(RightArrow, SDLK_RIGHT)          \
  X(Alpha0, SDLK_0)                  \
  X(Alpha1, SDLK_1)                  \
  X(Alpha2, SDLK_2)                  \
  X(Alpha3, SDLK_3)                  \
  X(Alpha4, SDLK_4)                  \
  X(Alpha5, SDLK_5)                  \
  X(Alpha6, SDLK_6)                  \
  X(Alpha7, SDLK_7)                  \
  X(Alpha8, SDLK_8)                  \
  X(Alpha9, SDLK_9)                  \
  X(A, SDLK_a)                       \
  X(B, SDLK_b)                       \
  X(C, SDLK_c)                       \
  X(D, SDLK_d)                       \
  X(E, SDLK_e)                       \
  X(F, SDLK_f)                       \
  X(G, SDLK_g)                       \
  X(H, SDLK_h)                       \
  X(I, SDLK_i)                       \
  X(J, SDLK_j)                       \
  X(K, SDLK_k)                       \
  X(L, SDLK_l)                       \
  X(M, SDLK_m)                       \
  X(N, SDLK_n)                       \
  X(O, SDLK_o)                       \
  X(P, SDLK_p)                       \
  X(Q, SDLK_q)                       \
  X(R, SDLK_r)                       \
  X(S, SDLK_s)                       \
  X(T, SDLK_t)                       \
  X(U, SDLK_u)                       \
  X(V, SDLK_v)                       \
  X(W, SDLK_w)                       \
  X(X, SDLK_x)                       \
  X(Y, SDLK_y)                       \
  X(Z, SDLK_z)                       \
  X(F1, SDLK_F1)                     \
  X(F2, SDLK_F2)                     \
  X(F3, SDLK_F3)                     \
  X(F4, SDLK_F4)                     \
  X(F5, SDLK_F5)                     \
  X(F6, SDLK_F6)                     \
  X(F7, SDLK_F7)                     \
  X(F8, SDLK_F8)                     \
  X(F9, SDLK_F9)                     \
  X(F10, SDLK_F10)                   \
  X(F11, SDLK_F11)                   \
  X(F12, SDLK_F12)                   \
  X(LeftShift, SDLK_LSHIFT)          \
  X(RightShift, SDLK_RSHIFT)         \
  X(LeftControl, SDLK_LCTRL)         \
  X(RightControl, SDLK_RCTRL)        \
  X(LeftAlt, SDLK_LALT)              \
  X(RightAlt, SDLK_RALT)             \
  X(Keypad0, SDLK_KP_0)              \
  X(Keypad1, SDLK_KP_1)              \
  X(Keypad2, SDLK_KP_2)              \
  X(Keypad3, SDLK_KP_3)              \
  X(Keypad4, SDLK_KP_4)              \
  X(Keypad5, SDLK_KP_5)              \
  X(Keypad6, SDLK_KP_6)              \
  X(Keypad7, SDLK_KP_7)              \
  X(Keypad8, SDLK_KP_8)              \
  X(Keypad9, SDLK_KP_9)              \
  X(KeypadEnter, SDLK_KP_ENTER)      \
  X(KeypadPlus, SDLK_KP_PLUS)        \
  X(KeypadMinus, SDLK_KP_MINUS)      \
  X(Minus, SDLK_MINUS)               \
  X(Equals, SDLK_EQUALS)             \
  X(Comma, SDLK_COMMA)               \
  X(Period, SDLK_PERIOD)             \
  X(Slash, SDLK_SLASH)               \
  X(Semicolon, SDLK_SEMICOLON)       \
  X(Quote, SDLK_QUOTE)               \
  X(LeftBracket, SDLK_LEFTBRACKET)   \
  X(RightBracket, SDLK_RIGHTBRACKET) \
  X(Backslash, SDLK_BACKSLASH)       \
  X(BackQuote, SDLK_BACKQUOTE)

enum class KeyCode {
  None,
#define VANTU_KEY_ENUM(name, sdl) name,
  VANTU_KEY_CODES(VANTU_KEY_ENUM)
#undef VANTU_KEY_ENUM
      Count
};

std::string_view KeyCodeName(KeyCode key);
std::optional<KeyCode> ParseKeyCode(std::string_view name);
// KeyCode::None for keys the game has no code for.
KeyCode KeyCodeFromSdl(int sdlKeycode);

}  // namespace engine
