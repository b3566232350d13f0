/*
 * Switches a tutorial target's trigger with its activation and orders targets by number; a reset
 * goes through SetActivated, so it also turns the trigger back on.
 */
#include "src/level/TutorialTarget.h"

#include <string>

#include "engine/core/GameObject.h"

namespace game {

void TutorialTarget::SetActivated(bool state) {
  isActivated = state;
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(!state);
}

void TutorialTarget::OnLevelReset() {
  SetActivated(false);
  GetGameObject()->SetName("Tutorial " + std::to_string(group) + " Target " +
                           std::to_string(index));
}

void TutorialTarget::OnLevelEnablePhysics(bool state) {
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(state);
}

int TutorialTarget::CompareTo(const TutorialTarget* other) const {
  if (!other) return 1;
  // The group plays no part: index 2 against 5 gives -1 even across groups.
  if (index < other->index) return -1;
  return index > other->index ? 1 : 0;
}

}  // namespace game
