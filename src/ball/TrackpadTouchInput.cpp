/*
 * Holds the system cursor locked and hidden while the component updates, and passes touch records
 * on to subscribers. Each Fire method raises its matching event at once with the caller's records,
 * and does nothing when nobody listens.
 */
#include "src/ball/TrackpadTouchInput.h"

#include "engine/input/Cursor.h"

namespace game {

void TrackpadTouchInput::Update() {
  // Set again on each Update, so a cursor released elsewhere is caught again at the next one.
  engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
  engine::Cursor::SetVisible(false);
}

void TrackpadTouchInput::FireTouchBegin(const TouchInfo& info) {
  if (OnTouchBegin.HasListeners()) OnTouchBegin.Raise(info);
}
void TrackpadTouchInput::FireTouchDrag(const TouchInfo& info) {
  if (OnTouchDrag.HasListeners()) OnTouchDrag.Raise(info);
}
void TrackpadTouchInput::FireTouchEnd(const TouchInfo& info) {
  if (OnTouchEnd.HasListeners()) OnTouchEnd.Raise(info);
}
void TrackpadTouchInput::FireTouchTap(const TouchInfo& info) {
  if (OnTouchTap.HasListeners()) OnTouchTap.Raise(info);
}
void TrackpadTouchInput::FireDoubleTouchBegin(const TouchInfo& first, const TouchInfo& second) {
  if (OnDoubleTouchBegin.HasListeners()) OnDoubleTouchBegin.Raise(first, second);
}
void TrackpadTouchInput::FireDoubleTouchDrag(const TouchInfo& first, const TouchInfo& second) {
  if (OnDoubleTouchDrag.HasListeners()) OnDoubleTouchDrag.Raise(first, second);
}
// `remaining` reaches the listeners as given, null included.
void TrackpadTouchInput::FireDoubleTouchEnd(const TouchInfo* remaining) {
  if (OnDoubleTouchEnd.HasListeners()) OnDoubleTouchEnd.Raise(remaining);
}

}  // namespace game
