/*
 * Reduces mouse and touch records to one sample type; both factories go through the constructor,
 * which stamps the frame at conversion, so a record converted late carries the later frame.
 */
#include "src/ball/input/UnifiedInputInfo.h"

#include "engine/core/Time.h"
#include "src/ball/input/MouseButtonInfo.h"
#include "src/ball/input/TouchInfo.h"

namespace game {

UnifiedInputInfo::UnifiedInputInfo(int32_t index, const engine::Vector2& position)
    : index(index), position(position), frame(static_cast<int32_t>(engine::Time::FrameCount())) {}

UnifiedInputInfo UnifiedInputInfo::fromMouseInfo(const MouseButtonInfo& info) {
  return UnifiedInputInfo(info.index, info.position);
}

UnifiedInputInfo UnifiedInputInfo::fromTouchInfo(const TouchInfo& info) {
  return UnifiedInputInfo(info.index, info.position);
}

}  // namespace game
