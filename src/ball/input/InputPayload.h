#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"

namespace game {

enum class InputType { TOUCH = 0, MOUSE = 1, KEYBOARD = 2 };

// One pointer event of the payload sources, passed by value.
struct InputPayload {
  InputType Type = InputType::TOUCH;
  // Finger id or mouse button.
  int32_t Id = 0;
  engine::Vector2 Position{0, 0};
  int32_t frame = 0;

  // Stamps the current frame.
  InputPayload(InputType type, int32_t id, const engine::Vector2& position);
};

}  // namespace game
