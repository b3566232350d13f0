#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Touch.h"
#include "engine/math/MathTypes.h"
#include "src/ball/input/InputInfo.h"
#include "src/ball/input/TouchEvents.h"
#include "src/ball/input/TouchInfo.h"

namespace game {

// Polls the engine's touches once per frame and raises begin, drag (every frame for a moved or
// resting finger), tap and end per finger, and a two-finger gesture. A finger the system cancels
// ends like a lifted one, without a tap, so nobody keeps steering with a finger that is gone.
class TouchInput : public engine::Component, public TouchEvents {
 public:
  static constexpr std::string_view TYPE_NAME = "TouchInput";

  int32_t tapMaxFrameDuration = 10;
  std::map<int32_t, InputInfo> infoForMouseDownDictionary;
  engine::Touch trackedTouch0;
  engine::Touch trackedTouch1;
  bool doubleTouchTracked = false;

  void Update() override;

  void VerifyTouchEnd(const engine::Touch& touch);
  void VerifyTouchBegin(const engine::Touch& touch);
  void VerifyTouchDrag(const engine::Touch& touch);
  void VerifyDoubleTouch();
  static TouchInfo GetTouchInfo(const engine::Touch& touch);
  bool VerifyIfTrackedTouchesAreStillPresent() const;
  // The active touch after skipping `skip` active ones; an empty touch (logged) when there is none.
  static engine::Touch GetActiveTouch(int skip);
  // Touches neither ended nor cancelled, in the engine's order, at most 20.
  static std::vector<engine::Touch> GetActiveTouches();
  static engine::Touch GetTouchForFingerID(int32_t fingerId);
  void SetTrackedTouches(const engine::Touch& touch0, const engine::Touch& touch1);
  static std::optional<TouchInfo> GetStillPresentTouch(int32_t fingerId0, int32_t fingerId1,
                                                       const std::vector<engine::Touch>& touches);
  // Moved less than the radius in its last frame and stayed within it of the start.
  static bool FingerRemainedStationary(const engine::Vector2& startPosition,
                                       const engine::Touch& touch, float radius);

  static constexpr int MAX_ACTIVE_TOUCHES = 20;
  static constexpr std::string_view TOUCH_WARNING =
      "WARNING!  Something went wrong when checking touches!";
};

}  // namespace game
