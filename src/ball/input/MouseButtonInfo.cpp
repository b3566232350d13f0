/*
 * Builds a mouse event stamped with the current frame and renders it as text.
 */
#include "src/ball/input/MouseButtonInfo.h"

#include "engine/base/Text.h"
#include "engine/core/Time.h"

namespace game {
namespace {

std::string VectorText(const engine::Vector2& v) {
  return "(" + engine::Text::ToFixed(v.x, 2) + ", " + engine::Text::ToFixed(v.y, 2) + ")";
}

}  // namespace

MouseButtonInfo::MouseButtonInfo(int32_t index, const engine::Vector2& position,
                                 const engine::Vector2& deltaPosition)
    : index(index),
      position(position),
      deltaPosition(deltaPosition),
      frame(static_cast<int32_t>(engine::Time::FrameCount())) {}

std::string MouseButtonInfo::ToString() const {
  // Vectors are printed with two decimals, so a left-button event reads like "index:0
  // position:(1.00, 2.00) deltaPosition:(0.00, 0.50) frameCount:3", and a pointer move starts with
  // "index:-1".
  return engine::Text::Format("index:{0} position:{1} deltaPosition:{2} frameCount:{3}", index,
                              VectorText(position), VectorText(deltaPosition), frame);
}

}  // namespace game
