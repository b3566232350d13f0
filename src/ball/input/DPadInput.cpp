/*
 * Combines the registered pad controls into one direction per frame and raises it to listeners.
 * The registrations are static raw pointers that this class does not own, so a control has to be
 * unregistered before it is destroyed.
 */
#include "src/ball/input/DPadInput.h"

#include "engine/input/Input.h"
#include "src/foundation/GameConfig.h"

namespace game {
namespace {

// Gives the address of the static pointer, so that registering can write through it and IsPressed
// can read it with the same mapping.
DPadInput::DPadButton** ButtonSlot(DPadInput::Direction direction) {
  switch (direction) {
    case DPadInput::Direction::up:
      return &DPadInput::buttonUp;
    case DPadInput::Direction::down:
      return &DPadInput::buttonDown;
    case DPadInput::Direction::left:
      return &DPadInput::buttonLeft;
    case DPadInput::Direction::right:
      return &DPadInput::buttonRight;
  }
  return nullptr;
}

}  // namespace

void DPadInput::Update() {
  // With any other input type the stored direction is left unchanged and raised again.
  if (GameConfig::INPUT_TYPE == 2) {
    input = GetDPadButtonsInput();
  } else if (GameConfig::INPUT_TYPE == 3) {
    input = GetDPadSlidersInput();
  }
  FireDPadEvent(input);
}

void DPadInput::RegisterButton(DPadButton* button, Direction direction) {
  // One button per direction: a later registration replaces the earlier one.
  if (DPadButton** slot = ButtonSlot(direction)) *slot = button;
}

void DPadInput::RegisterSlider(DPadSlider* slider, Direction direction) {
  if (direction == Direction::up || direction == Direction::down) {
    sliderUpDown = slider;
  } else {
    sliderLeftRight = slider;
  }
}

// Opposite buttons cancel out, and a diagonal is not normalized: up and right together give (1,
// 1), about 1.41 long.
engine::Vector2 DPadInput::GetDPadButtonsInput() {
  engine::Vector2 result{0, 0};
  if (IsPressed(Direction::up)) result += engine::Vector2(0, 1);
  if (IsPressed(Direction::down)) result += engine::Vector2(0, -1);
  if (IsPressed(Direction::left)) result += engine::Vector2(-1, 0);
  if (IsPressed(Direction::right)) result += engine::Vector2(1, 0);
  return result;
}

engine::Vector2 DPadInput::GetDPadSlidersInput() {
  engine::Vector2 result{0, 0};
  if (sliderUpDown) result += sliderUpDown->GetValue();
  if (sliderLeftRight) result += sliderLeftRight->GetValue();
  return result;
}

engine::Vector2 DPadInput::GetArrowKeysInput() {
  using engine::Input;
  using engine::KeyCode;
  engine::Vector2 result{0, 0};
  if (Input::GetKey(KeyCode::UpArrow)) result += engine::Vector2(0, 1);
  if (Input::GetKey(KeyCode::DownArrow)) result += engine::Vector2(0, -1);
  if (Input::GetKey(KeyCode::LeftArrow)) result += engine::Vector2(-1, 0);
  if (Input::GetKey(KeyCode::RightArrow)) result += engine::Vector2(1, 0);
  return result;
}

bool DPadInput::IsPressed(Direction direction) {
  DPadButton** slot = ButtonSlot(direction);
  // Two separate null cases: a direction outside the four has no slot, and a valid slot may have
  // no button registered.
  return slot && *slot && (*slot)->IsPressed();
}

void DPadInput::FireDPadEvent(const engine::Vector2& direction) {
  if (OnDPad.HasListeners()) OnDPad.Raise(direction);
}

}  // namespace game
