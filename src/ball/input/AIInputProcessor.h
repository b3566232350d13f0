#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace game {

// Base of the opponents' input processors (policy agents, ghost follower, goal-ball opponent):
// they put their wish into the pending push, which the opponent body takes in its physics step.
class AIInputProcessor : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "AIInputProcessor";

  // World-space push waiting for the body.
  engine::Vector3 vantuInput{0, 0, 0};

  // The pending push, cleared; zero (clearing nothing) while it is negligible.
  engine::Vector3 ConsumeVantuInput();
  // Processors with state of their own restore it here.
  virtual void Reset() {}
};

}  // namespace game
