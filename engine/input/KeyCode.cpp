/*
 * Expands the header's key list into one table indexed by enum value, and answers lookups by code,
 * name or SDL keycode from it with an index or a linear scan.
 */
#include "engine/input/KeyCode.h"

#include <SDL.h>

#include <array>

namespace engine {

namespace {

struct KeyInfo {
  std::string_view name;
  int sdl;
};

constexpr std::array<KeyInfo, static_cast<size_t>(KeyCode::Count)> KEYS = {
    {{"None", SDLK_UNKNOWN},
#define VANTU_KEY_INFO(name, sdl) {#name, sdl},
     VANTU_KEY_CODES(VANTU_KEY_INFO)
#undef VANTU_KEY_INFO
    }};

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
  const auto index = static_cast<size_t>(key);
  return index < KEYS.size() ? KEYS[index].name : std::string_view("None");
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
  for (size_t i = 0; i < KEYS.size(); ++i) {
    if (KEYS[i].name == name) return static_cast<KeyCode>(i);
  }
  return std::nullopt;
}

KeyCode KeyCodeFromSdl(int sdlKeycode) {
  // Row 0 is skipped as it holds SDLK_UNKNOWN; that code falls through to None anyway.
  for (size_t i = 1; i < KEYS.size(); ++i) {
    if (KEYS[i].sdl == sdlKeycode) return static_cast<KeyCode>(i);
  }
  return KeyCode::None;
}

}  // namespace engine
