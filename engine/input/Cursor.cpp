/*
 * Keeps the wanted lock mode and visibility in file-level variables and pushes both to SDL on each
 * change, so settings made before SDL video starts wait for a later Apply.
 */
#include "engine/input/Cursor.h"

#include <SDL.h>

namespace engine {

namespace {
CursorLockMode lockState = CursorLockMode::None;
bool visible = true;
}  // namespace

CursorLockMode Cursor::LockState() { return lockState; }

void Cursor::SetLockState(CursorLockMode mode) {
  lockState = mode;
  Apply();
}

bool Cursor::Visible() { return visible; }

void Cursor::SetVisible(bool value) {
  visible = value;
  Apply();
}

void Cursor::Apply() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  // Relative mode fails on drivers without it; the pointer then stays hidden but free.
  SDL_SetRelativeMouseMode(lockState == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
  // Locked hides the pointer without touching the stored flag, so going back to None restores what
  // SetVisible last chose.
  SDL_ShowCursor(visible && lockState != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
  SDL_Window* window = SDL_GetKeyboardFocus();
  if (!window) window = SDL_GetMouseFocus();
  if (window) {
    SDL_SetWindowGrab(window, lockState == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
  }
}

}  // namespace engine
