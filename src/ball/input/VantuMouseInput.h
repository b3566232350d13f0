#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "src/ball/input/VantuInput.h"

namespace game {

// Mouse buttons 0 to 2 as payload events. While the pointer is over the interface nothing is
// processed, releases included: such a press stays stored until the next press outside.
class VantuMouseInput : public VantuInput {
 public:
  static constexpr std::string_view TYPE_NAME = "VantuMouseInput";

  int32_t tapMaxFrameDuration = 20;
  // Pixels the pointer may travel during a click.
  int32_t radius = 10;
  std::map<int32_t, InputPayload> mousePressedDetailsDictionary;
  std::map<int32_t, bool> inputBeginOutsideUIDictionary;

  void ProcessInput() override;

  static bool MouseRemainedStationary(const engine::Vector2& startPosition,
                                      const engine::Vector2& currentPosition, float radius);
};

}  // namespace game
