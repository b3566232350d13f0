/*
 * Turns polled mouse buttons into begin, move, end and tap events. A press stores its payload and
 * sets a flag for the button; the flag lets moves and the end through, while the stored payload
 * decides at release whether the click was a tap. A release raises the tap first, then the end.
 */
#include "src/ball/input/VantuMouseInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "src/ball/input/MouseInput.h"
#include "src/ball/input/PointerOverUI.h"

namespace game {

void VantuMouseInput::ProcessInput() {
  using engine::Input;
  if (PointerOverUI::IsOver(PointerOverUI::MOUSE)) return;
  const engine::Vector3 pointer = Input::MousePosition();
  const engine::Vector2 position(pointer.x, pointer.y);
  const int64_t now = static_cast<int64_t>(engine::Time::FrameCount());
  for (int32_t button = 0; button < 3; ++button) {
    // The release is handled before the press: should both fall in one frame, the old press ends
    // before the new one is stored, where the reverse order would erase the new one.
    if (Input::GetMouseButtonUp(button)) {
      auto press = mousePressedDetailsDictionary.find(button);
      if (press != mousePressedDetailsDictionary.end()) {
        // With the default of 20, a press stored at frame 100 still taps at frame 120 but not at
        // 121.
        if (now - press->second.frame <= tapMaxFrameDuration &&
            MouseRemainedStationary(press->second.Position, position, static_cast<float>(radius))) {
          DispatchTap(InputPayload(InputType::MOUSE, button, position));
        }
        mousePressedDetailsDictionary.erase(press);
      }
      auto flag = inputBeginOutsideUIDictionary.find(button);
      if (flag != inputBeginOutsideUIDictionary.end() && flag->second) {
        // Cleared before the event goes out, so listeners already find the button released.
        inputBeginOutsideUIDictionary.erase(flag);
        DispatchInputEnd(InputPayload(InputType::MOUSE, button, position));
      }
    }
    if (Input::GetMouseButtonDown(button)) {
      InputPayload payload(InputType::MOUSE, button, position);
      mousePressedDetailsDictionary.insert_or_assign(button, payload);
      inputBeginOutsideUIDictionary[button] = true;
      DispatchInputBegin(payload);
    }
    if (Input::GetMouseButton(button)) {
      auto flag = inputBeginOutsideUIDictionary.find(button);
      if (flag != inputBeginOutsideUIDictionary.end() && flag->second) {
        DispatchInputMove(InputPayload(InputType::MOUSE, button, position));
      }
    }
  }
}

bool VantuMouseInput::MouseRemainedStationary(const engine::Vector2& startPosition,
                                              const engine::Vector2& currentPosition,
                                              float radius) {
  return MouseInput::MouseRemainedStationary(startPosition, currentPosition, radius);
}

}  // namespace game
