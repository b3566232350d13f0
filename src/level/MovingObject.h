#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "src/foundation/CurveType.h"
#include "src/level/LevelPart.h"

namespace game {

// Base of every timed moving obstacle. It runs a leg forward, rests, runs a leg back (yoyo) or
// from the start again (rewind), rests, and so on, and tells its kind where to stand through
// UpdateObject (leg progress t, direction). The leg in direction d > 0 is the forward one (its
// duration, curve and pause), any other d the backward one.
//
// The timing runs on fixed-step game time, in the physics step only, once the level has started:
//   - the first active step stamps the current action's start, so a start delay counts from the
//     first step after the level started;
//   - an action ends on the step nearest its end (within half a step), not strictly after it;
//   - delay -> move (from startT) -> pause (when the leg has one) -> next leg -> ...;
//   - a step shorter than a millisecond (time scale 0 or near it) is skipped, so a paused game
//     freezes every obstacle and the legs resume where they were.
// A leg of zero or negative duration is content at fault: it ends at once with t = 1. Reset
// shows the start pose at once and leaves the object inactive until the level starts.
class MovingObject : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "MovingObject";
  // Steps shorter than this do nothing.
  static constexpr float MIN_STEP = 0.001f;

  enum class LoopType : int32_t { yoyo = 0, rewind = 1 };
  enum class ActionType : int32_t { none = 0, delay = 1, move = 2, pause = 3 };

  // Baked, in template order.
  float startDelay = 0;
  // +1 forwards, -1 backwards.
  int32_t startDirection = 1;
  // 0..1: where in the first leg the object starts.
  float startT = 0;
  LoopType loopType = LoopType::yoyo;
  float forwardDuration = 1;
  CurveType forwardCurve = CurveType::Linear;
  float forwardPause = 0;
  float backwardsDuration = 1;
  CurveType backwardsCurve = CurveType::Linear;
  float backwardsPause = 0;

  // State of the run.
  bool isActive = false;
  ActionType action = ActionType::none;
  // Fixed-step game time the current action began; below 0: the next active step stamps it.
  float actionStartTime = -1;
  float actionDuration = 0;
  int32_t currentDirection = 1;
  // Leg progress last applied, and where the current leg began.
  float currentT = 0;
  float currentStartT = 0;

  void OnLevelReset() override;
  void OnLevelStart() override;

  // One timing step.
  virtual void OnFixedUpdate();
  // Place the object for leg progress currentT (which may stray a little past 0..1: kinds clamp
  // it before easing) in direction currentDirection.
  virtual void UpdateObject(float currentT, int currentDirection) {
    (void)currentT;
    (void)currentDirection;
  }
  // Ends the current action when its time is up and chooses the next one.
  void UpdateAction();

  // The engine's physics-step callback: one timing step while active and the step is long enough.
  void FixedUpdate() override;

  // Timing steps run while active over the object's life (never reset): the run report counts the
  // obstacles that moved.
  uint64_t AdvancedSteps() const { return advancedSteps; }

  // The leg values of a direction.
  float LegDuration(int direction) const {
    return direction > 0 ? forwardDuration : backwardsDuration;
  }
  CurveType LegCurve(int direction) const { return direction > 0 ? forwardCurve : backwardsCurve; }
  float LegPause(int direction) const { return direction > 0 ? forwardPause : backwardsPause; }
  // The eased value of direction's leg at t, t clamped to 0..1 first.
  float LegValue(float t, int direction) const;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("startDelay", &MovingObject::startDelay),
                        engine::Field("startDirection", &MovingObject::startDirection),
                        engine::Field("startT", &MovingObject::startT),
                        engine::Field("loopType", &MovingObject::loopType),
                        engine::Field("forwardDuration", &MovingObject::forwardDuration),
                        engine::Field("forwardCurve", &MovingObject::forwardCurve),
                        engine::Field("forwardPause", &MovingObject::forwardPause),
                        engine::Field("backwardsDuration", &MovingObject::backwardsDuration),
                        engine::Field("backwardsCurve", &MovingObject::backwardsCurve),
                        engine::Field("backwardsPause", &MovingObject::backwardsPause)));
  }

 private:
  // Starts a leg in the current direction from currentStartT, lasting `duration`.
  void BeginMove(float duration);
  void LegEnd();
  void NextLeg();

  uint64_t advancedSteps = 0;
  bool zeroLegReported = false;
};

}  // namespace game
