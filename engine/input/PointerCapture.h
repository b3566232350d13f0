#pragma once

#include <array>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/input/Touch.h"
#include "engine/math/MathTypes.h"

namespace engine {

// The game's view of the pointer (mouse buttons, wheel, mouse axes, touches) when something
// drawn over the game may take it first. Whoever owns the pointer in a frame calls Capture during
// the input poll; for the rest of that frame the game sees no presses, holds, wheel or pointer
// movement, while the raw InputState still shows everything. A capture lasts one frame: an
// overlay that keeps the pointer captures again each frame.
//
// Presses belong to whoever had the pointer when they began, so no edge is lost or doubled:
// - a press that began under a capture stays hidden from the game until it is released, even
//   if the capture ends meanwhile (no held state or release without its press);
// - a press the game saw begin ends for the game when a capture starts: buttons report up and
//   fingers report cancelled in that frame, so a drag cannot stay stuck under an overlay.
// Keys and the pointer position are never captured: overlays take no keys, and the game pauses
// itself on the services' open events as it would on a device.
class PointerCapture {
 public:
  explicit PointerCapture(const InputState& raw) : state(raw) {}

  void Capture() { captured = true; }
  bool IsCaptured() const { return captured; }
  // Before the next frame's events: settles which presses the game owns and lets go.
  void NextFrame();

  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 MouseScrollDelta() const;
  int TouchCount() const { return static_cast<int>(GameTouches().size()); }
  // An index out of range logs an error and returns an empty touch, as the raw state does.
  Touch GetTouch(int index) const;

 private:
  bool GameOwns(int button) const;
  bool GameOwnsFinger(int fingerId) const;
  std::vector<Touch> GameTouches() const;

  const InputState& state;
  bool captured = false;
  std::array<bool, InputState::MOUSE_BUTTONS> gameButtons{};
  std::vector<int> gameFingers;
};

}  // namespace engine
