/*
 * Builds a pointer event from its source type, id and position, stamped with the frame it was made
 * in.
 */
#include "src/ball/input/InputPayload.h"

#include "engine/core/Time.h"

namespace game {

InputPayload::InputPayload(InputType type, int32_t id, const engine::Vector2& position)
    : Type(type),
      Id(id),
      Position(position),
      frame(static_cast<int32_t>(engine::Time::FrameCount())) {}

}  // namespace game
