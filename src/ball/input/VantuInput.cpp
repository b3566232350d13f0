/*
 * Raises the four pointer events for derived sources, each only when it has listeners; the
 * Dispatch methods are virtual, so a source can step in before listeners hear an event.
 */
#include "src/ball/input/VantuInput.h"

namespace game {

void VantuInput::DispatchTap(InputPayload payload) {
  if (OnTap.HasListeners()) OnTap.Raise(payload);
}

void VantuInput::DispatchInputBegin(InputPayload payload) {
  if (OnInputBegin.HasListeners()) OnInputBegin.Raise(payload);
}

void VantuInput::DispatchInputMove(InputPayload payload) {
  if (OnInputMove.HasListeners()) OnInputMove.Raise(payload);
}

void VantuInput::DispatchInputEnd(InputPayload payload) {
  if (OnInputEnd.HasListeners()) OnInputEnd.Raise(payload);
}

}  // namespace game
