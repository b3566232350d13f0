#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/Touch.h"
#include "engine/math/MathTypes.h"
#include "src/ball/InputInfo.h"
#include "src/ball/TouchInfo.h"
#include "src/ball/TouchInput.h"

namespace game {

// A touch source for trackpad play: it keeps the system cursor locked and hidden every frame.
// Nothing feeds its events yet; subscribers hear what its Fire operations raise.
class TrackpadTouchInput : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "TrackpadTouchInput";

  using TouchBeginHandler = TouchInput::TouchBeginHandler;
  using TouchDragHandler = TouchInput::TouchDragHandler;
  using TouchEndHandler = TouchInput::TouchEndHandler;
  using DoubleTouchBeginHandler = TouchInput::DoubleTouchBeginHandler;
  using DoubleTouchDragHandler = TouchInput::DoubleTouchDragHandler;
  using DoubleTouchEndHandler = TouchInput::DoubleTouchEndHandler;
  using TouchTapHandler = TouchInput::TouchTapHandler;

  engine::Event<const TouchInfo&> OnTouchBegin;
  engine::Event<const TouchInfo&> OnTouchDrag;
  engine::Event<const TouchInfo&> OnTouchEnd;
  engine::Event<const TouchInfo&, const TouchInfo&> OnDoubleTouchBegin;
  engine::Event<const TouchInfo&, const TouchInfo&> OnDoubleTouchDrag;
  engine::Event<const TouchInfo*> OnDoubleTouchEnd;
  engine::Event<const TouchInfo&> OnTouchTap;

  // The touch source's tap and gesture state, for a feed to fill in; end and tap records of
  // such a feed carry prevTouchPosition, the last non-zero touch position.
  int32_t tapMaxFrameDuration = 10;
  std::map<int32_t, InputInfo> infoForMouseDownDictionary;
  engine::Touch trackedTouch0;
  engine::Touch trackedTouch1;
  engine::Vector2 prevTouchPosition{0, 0};
  bool doubleTouchTracked = false;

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
