#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/ball/TouchInfo.h"

namespace game {

// A touch source for trackpad play: it keeps the system cursor locked and hidden every frame.
// Nothing feeds its events yet; subscribers hear what its Fire operations raise.
class TrackpadTouchInput : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "TrackpadTouchInput";

  engine::Event<const TouchInfo&> OnTouchBegin;
  engine::Event<const TouchInfo&> OnTouchDrag;
  engine::Event<const TouchInfo&> OnTouchEnd;
  engine::Event<const TouchInfo&, const TouchInfo&> OnDoubleTouchBegin;
  engine::Event<const TouchInfo&, const TouchInfo&> OnDoubleTouchDrag;
  engine::Event<const TouchInfo*> OnDoubleTouchEnd;
  engine::Event<const TouchInfo&> OnTouchTap;

  void Update() override;

  void FireTouchBegin(const TouchInfo& info);
  void FireTouchDrag(const TouchInfo& info);
  void FireTouchEnd(const TouchInfo& info);
  void FireTouchTap(const TouchInfo& info);
  void FireDoubleTouchBegin(const TouchInfo& first, const TouchInfo& second);
  void FireDoubleTouchDrag(const TouchInfo& first, const TouchInfo& second);
  void FireDoubleTouchEnd(const TouchInfo* remaining);
};

}  // namespace game
