#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"
#include "src/foundation/OrientedPoint.h"

namespace game {

class VantuTarget;

// Moves the ball state onto the finish pose in 0.4 s, then lets it hover 5 cm up and down along
// the pose's up axis until stopped. The in-game view follows the state.
class FinishAnimator : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "FinishAnimator";
  static constexpr float MOVE_SECONDS = 0.4f;
  static constexpr float LEVITATE_SECONDS = 2;

  engine::Ref<VantuTarget> vantuTarget;
  OrientedPoint finishPoint;
  bool playing = false;
  engine::Vector3 initialPosition{0, 0, 0};
  engine::Tween tweenMove;
  engine::Tween tweenLevitate;

  // Restarts from the first tween when already playing.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing; }

  // Where the ball state is at value v of the move and of the hover.
  engine::Vector3 MovePosition(float v) const;
  engine::Vector3 LevitatePosition(float v) const;

 private:
  void Levitate();
  void Write(const engine::Vector3& position);
};

}  // namespace game
