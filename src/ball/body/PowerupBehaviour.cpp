/*
 * Counts a power-up's time down and calls the subclass hooks at its two ends.
 */
#include "src/ball/body/PowerupBehaviour.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void PowerupBehaviour::Init(float durationSeconds) {
  duration = durationSeconds;
  remainingTime = durationSeconds;
  inited = true;
}

void PowerupBehaviour::Start() {
  if (!inited) {
    engine::Log::Error("Please call Init first");
    return;
  }
  activated = true;
  OnActivate();
}

void PowerupBehaviour::Update() {
  // A power-up that never switched on has nothing to switch off.
  if (!activated) return;
  remainingTime -= engine::Time::DeltaTime();
  // Exactly zero still counts as running; the effect ends on the first frame that goes below it.
  if (remainingTime >= 0) return;
  // Cleared before the hook, so a further Update cannot deactivate twice.
  activated = false;
  OnDeactivate();
  engine::Destroy(this);
}

}  // namespace game
