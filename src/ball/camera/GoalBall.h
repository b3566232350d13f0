#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"

namespace game {

// The goal ball of a running goal-ball match, as the cameras see it. The goal ball lives with the
// opponents, ranked above the ball: it puts its transform here when it is created, and the weak
// link empties when it is destroyed, so the hook is empty outside a match.
class GoalBall {
 public:
  GoalBall() = delete;

  // None clears the hook.
  static void Set(engine::Transform* ball) { instance = ball; }
  static engine::Transform* Get() { return instance.Get(); }
  // The goal ball's world position; false (position untouched) outside a match.
  static bool TryGetPosition(engine::Vector3& position) {
    const engine::Transform* ball = instance.Get();
    if (!ball) return false;
    position = ball->GetPosition();
    return true;
  }

 private:
  static inline engine::Ref<engine::Transform> instance;
};

}  // namespace game
