#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/input/Touch.h"
#include "engine/math/MathTypes.h"
#include "src/ball/input/InputInfo.h"
#include "src/ball/input/TouchEvents.h"

namespace game {

// A touch source for trackpad play: it keeps the system cursor locked and hidden every frame.
// Nothing feeds its events yet; subscribers hear what its Fire operations raise.
class TrackpadTouchInput : public engine::Component, public TouchEvents {
 public:
  static constexpr std::string_view TYPE_NAME = "TrackpadTouchInput";

  // The touch source's tap and gesture state, for a feed to fill in; end and tap records of
  // such a feed carry prevTouchPosition, the last non-zero touch position.
  int32_t tapMaxFrameDuration = 10;
  std::map<int32_t, InputInfo> infoForMouseDownDictionary;
  engine::Touch trackedTouch0;
  engine::Touch trackedTouch1;
  engine::Vector2 prevTouchPosition{0, 0};
  bool doubleTouchTracked = false;

  void Update() override;
};

}  // namespace game
