/*
 * Runs an obstacle's timing as a small state machine: OnLevelReset picks the first action,
 * OnLevelStart lets FixedUpdate through, and each step moves the object before UpdateAction
 * decides whether the action is over. LegEnd, NextLeg and BeginMove choose what follows. All
 * actions share actionStartTime and actionDuration, so the start must be stamped anew whenever one
 * action gives way to another.
 */
#include "src/level/MovingObject.h"

#include <algorithm>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/foundation/Curve.h"

namespace game {

float MovingObject::LegValue(float t, int direction) const {
  return Curve::GetValue(std::clamp(t, 0.0f, 1.0f), LegCurve(direction), 0);
}

void MovingObject::OnLevelReset() {
  isActive = false;
  currentT = startT;
  currentStartT = startT;
  // Set before the branches below, because BeginMove and LegEnd read the leg's values for this
  // direction.
  currentDirection = startDirection;
  UpdateObject(startT, startDirection);
  actionStartTime = -1;
  if (startDelay > 0) {
    action = ActionType::delay;
    actionDuration = startDelay;
  } else if (startT < 1) {
    BeginMove(1 - startT);
  } else {
    // The first leg is already complete, so the run opens with its pause or with the next leg.
    LegEnd();
  }
}

void MovingObject::OnLevelStart() { isActive = true; }

void MovingObject::FixedUpdate() {
  // The negated comparison also turns away a step that is not a number.
  if (!isActive || !(engine::Time::FixedDeltaTime() >= MIN_STEP)) return;
  ++advancedSteps;
  OnFixedUpdate();
}

void MovingObject::OnFixedUpdate() {
  const double now = engine::Time::GameTimeAsDouble();
  if (actionStartTime < 0) actionStartTime = static_cast<float>(now);
  // Progress covers only what is left of the leg: from currentStartT 0.25, half of actionDuration
  // gives 0.25 + 0.75 * 0.5 = 0.625.
  if (action == ActionType::move) {
    // A leg without length is over as soon as it begins.
    currentT =
        actionDuration > 0
            ? currentStartT +
                  (1 - currentStartT) * static_cast<float>((now - actionStartTime) / actionDuration)
            : 1.0f;
    UpdateObject(currentT, currentDirection);
  }
  UpdateAction();
}

void MovingObject::UpdateAction() {
  const double now = engine::Time::GameTimeAsDouble();
  // With a step of 0.02 s, an action of 1 s ends on the first step at or after 0.99 s.
  const double halfStep = 0.5 * engine::Time::FixedDeltaTime();
  // The step nearest the end ends the action, even when that is a little early.
  if (now - actionStartTime - actionDuration < -halfStep) return;
  if (action == ActionType::none) return;
  // The next action counts from this step, not from the exact end of the last one.
  actionStartTime = static_cast<float>(now);
  switch (action) {
    case ActionType::delay:
      if (startT < 1) {
        currentStartT = startT;
        BeginMove(1 - startT);
      } else {
        LegEnd();
      }
      break;
    case ActionType::move:
      LegEnd();
      break;
    case ActionType::pause:
      NextLeg();
      break;
    case ActionType::none:
      break;
  }
}

// `share` is the fraction of the leg still to run, not seconds: 0.75 of a 4 s leg lasts 3 s.
void MovingObject::BeginMove(float share) {
  action = ActionType::move;
  const float duration = LegDuration(currentDirection);
  actionDuration = share * duration;
  if (duration > 0 || zeroLegReported) return;
  zeroLegReported = true;
  std::ostringstream text;
  text << "[MovingObject] " << GetGameObject()->GetName() << ": a leg lasts " << duration
       << " s; it ends as soon as it begins";
  engine::Log::Warning(text.str());
}

void MovingObject::LegEnd() {
  const float pause = LegPause(currentDirection);
  if (pause > 0) {
    action = ActionType::pause;
    actionDuration = pause;
  } else {
    NextLeg();
  }
}

void MovingObject::NextLeg() {
  // Under rewind the direction stays, so progress falling back to 0 makes the object jump to the
  // leg's start.
  if (loopType == LoopType::yoyo) currentDirection = -currentDirection;
  currentStartT = 0;
  BeginMove(1);
}

}  // namespace game
