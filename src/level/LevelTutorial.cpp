// The level's tutorial targets: grouped at init, activated in order.
#include <algorithm>

#include "src/level/Level.h"

namespace game {

// Rebuilds the groups from nothing, so a repeated call does not enter a target twice. Null targets
// are dropped here.
void Level::SetupTutorialTargets() {
  tutorialTargetGroups.clear();
  for (const auto& target : tutorialTargets) {
    if (target) tutorialTargetGroups[target->group].push_back(target);
  }
  for (auto& [group, targets] : tutorialTargetGroups) {
    // The stable sort keeps targets that compare equal in their tutorialTargets order.
    std::stable_sort(targets.begin(), targets.end(),
                     [](const auto& a, const auto& b) { return a->CompareTo(b.Get()) < 0; });
  }
}

// The early return keeps a null collider from matching a target that has no trigger.
TutorialTarget* Level::SetTutorialTargetActivated(const engine::Collider* triggerCollider) {
  if (!triggerCollider) return nullptr;
  for (const auto& target : tutorialTargets) {
    if (target && target->triggerCollider.Get() == triggerCollider) {
      return SetTutorialTargetActivated(target.Get());
    }
  }
  return nullptr;
}

// Activates the target and all those before it in its group, then returns the next one. In a group
// A, B, C, reaching B activates A and B and returns C; reaching C returns null. Null also stands
// for a target that is not in the groups, so SetupTutorialTargets has to run first.
TutorialTarget* Level::SetTutorialTargetActivated(TutorialTarget* target) {
  if (!target) return nullptr;
  const auto group = tutorialTargetGroups.find(target->group);
  if (group == tutorialTargetGroups.end()) return nullptr;
  const std::vector<engine::Ref<TutorialTarget>>& targets = group->second;
  const auto found = std::find(targets.begin(), targets.end(), target);
  if (found == targets.end()) return nullptr;
  for (auto it = targets.begin(); it != found + 1; ++it) {
    if (*it) (*it)->SetActivated(true);
  }
  for (auto it = found + 1; it != targets.end(); ++it) {
    if (*it) return it->Get();
  }
  return nullptr;
}

// The result follows the sorted order; an unknown group gives an empty list.
std::vector<TutorialTarget*> Level::GetTutorialTargets(int group) const {
  std::vector<TutorialTarget*> found;
  const auto targets = tutorialTargetGroups.find(group);
  if (targets == tutorialTargetGroups.end()) return found;
  for (const auto& target : targets->second) {
    if (target) found.push_back(target.Get());
  }
  return found;
}

}  // namespace game
