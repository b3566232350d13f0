/*
 * Builds a touch event stamped with the current frame and renders it as text.
 */
#include "src/ball/input/TouchInfo.h"

#include "engine/base/Text.h"
#include "engine/core/Time.h"

namespace game {

TouchInfo::TouchInfo(int32_t index, const engine::Vector2& position, engine::TouchPhase phase)
    : index(index),
      position(position),
      phase(phase),
      frame(static_cast<int32_t>(engine::Time::FrameCount())) {}

// The phase is not part of the text, so a begin and an end at one place in one frame print alike.
std::string TouchInfo::ToString() const {
  using engine::Text;
  return "index:" + Text::ToString(index) + " position:(" + Text::ToFixed(position.x, 2) + ", " +
         Text::ToFixed(position.y, 2) + ") frameCount:" + Text::ToString(frame);
}

}  // namespace game
