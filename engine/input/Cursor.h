#pragma once

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

// The system mouse pointer. Locked hides the pointer and reports only movement (the mouse axes
// keep working); Confined keeps it inside the focused window. Settings apply at once when SDL
// video runs, and again whenever the window regains focus.
class Cursor {
 public:
  static CursorLockMode LockState();
  static void SetLockState(CursorLockMode mode);
  static bool Visible();
  static void SetVisible(bool visible);

  // Pushes the settings to SDL; a no-op without SDL video. The input system calls it on focus.
  static void Apply();
};

}  // namespace engine
