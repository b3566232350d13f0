#pragma once

#include <cstdint>
#include <functional>

namespace game {

// Whether a pointer is over an interface element. The interface toolkit's event system answers
// that; the start-up sets `test` to its pointer query once the event system exists. Left unset,
// as without an event system, no pointer is over the interface.
class PointerOverUI {
 public:
  PointerOverUI() = delete;

  // The pointer id of the mouse; touches use their finger id.
  static constexpr int32_t MOUSE = -1;

  static inline std::function<bool(int32_t pointerId)> test;

  static bool IsOver(int32_t pointerId) { return test && test(pointerId); }
};

}  // namespace game
