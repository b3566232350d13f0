/*
 * Passes touch events on to their listeners, each Fire method doing nothing when its event has
 * none. Arguments go by reference or pointer, so a listener that needs one after the call has to
 * copy it.
 */
#include "src/ball/input/TouchEvents.h"

namespace game {

void TouchEvents::FireTouchBegin(const TouchInfo& info) {
  if (OnTouchBegin.HasListeners()) OnTouchBegin.Raise(info);
}
void TouchEvents::FireTouchDrag(const TouchInfo& info) {
  if (OnTouchDrag.HasListeners()) OnTouchDrag.Raise(info);
}
void TouchEvents::FireTouchEnd(const TouchInfo& info) {
  if (OnTouchEnd.HasListeners()) OnTouchEnd.Raise(info);
}
void TouchEvents::FireTouchTap(const TouchInfo& info) {
  if (OnTouchTap.HasListeners()) OnTouchTap.Raise(info);
}
void TouchEvents::FireDoubleTouchBegin(const TouchInfo& first, const TouchInfo& second) {
  if (OnDoubleTouchBegin.HasListeners()) OnDoubleTouchBegin.Raise(first, second);
}
void TouchEvents::FireDoubleTouchDrag(const TouchInfo& first, const TouchInfo& second) {
  if (OnDoubleTouchDrag.HasListeners()) OnDoubleTouchDrag.Raise(first, second);
}
// A null pointer is passed on as it is and is a normal value here, so listeners must test it
// before reading the finger.
void TouchEvents::FireDoubleTouchEnd(const TouchInfo* remaining) {
  if (OnDoubleTouchEnd.HasListeners()) OnDoubleTouchEnd.Raise(remaining);
}

}  // namespace game
