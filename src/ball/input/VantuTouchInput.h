#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "engine/input/Touch.h"
#include "engine/math/MathTypes.h"
#include "src/ball/input/VantuInput.h"

namespace game {

// Touches as payload events (a resting finger raises no move). A touch over the interface stops
// the frame's processing, hiding the touches after it. A cancelled touch ends without a tap.
class VantuTouchInput : public VantuInput {
 public:
  static constexpr std::string_view TYPE_NAME = "VantuTouchInput";

  int32_t tapMaxFrameDuration = 10;
  std::map<int32_t, InputPayload> mousePressedDetailsDictionary;
  std::map<int32_t, bool> inputBeginOutsideUIDictionary;

  void ProcessInput() override;

  static bool FingerRemainedStationary(const engine::Vector2& startPosition,
                                       const engine::Touch& touch, float radius);
};

}  // namespace game
