/*
 * Locks and hides the system cursor on each Update, whatever changed it in between.
 */
#include "src/ball/input/TrackpadTouchInput.h"

#include "engine/input/Cursor.h"

namespace game {

void TrackpadTouchInput::Update() {
  engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
  engine::Cursor::SetVisible(false);
}

}  // namespace game
