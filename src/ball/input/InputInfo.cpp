/*
 * Builds a press record stamped with the current frame, from which a release measures the press
 * length.
 */
#include "src/ball/input/InputInfo.h"

#include "engine/core/Time.h"

namespace game {

InputInfo::InputInfo(int32_t index, const engine::Vector2& position)
    : index(index), position(position), frame(static_cast<int32_t>(engine::Time::FrameCount())) {}

}  // namespace game
