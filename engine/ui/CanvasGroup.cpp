/*
 * Works out a subtree's fade and flags by walking from an object up through its enabled groups.
 * Separately, enabled groups sit in a process-wide list, where MarkWrittenFields compares their
 * fields with the values last seen and reports differences to UiChanges.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiChanges.h"

namespace engine {

namespace {

// Visits the enabled groups from the object upwards until one ignores its parents; stops early
// when the visitor returns false.
template <class F>
void VisitGroups(const GameObject* object, F&& visit) {
  // A null object visits nothing, which leaves callers with alpha 1 and flags that are true.
  for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->GetParent()) {
    bool stop = false;
    for (CanvasGroup* group : t->GetGameObject()->GetComponents<CanvasGroup>()) {
      if (!group->IsEnabled()) continue;
      if (!visit(*group)) return;
      // Takes effect after the loop, so other groups on the same object still count.
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

// The copy is not in the list until it is enabled, and OnEnable sets its seen values.
CanvasGroup::CanvasGroup(const CanvasGroup& other)
    : Component(other),
      alpha(other.alpha),
      interactable(other.interactable),
      blocksRaycasts(other.blocksRaycasts),
      ignoreParentGroups(other.ignoreParentGroups) {}

// The list holds raw pointers, so a dying group must leave it.
CanvasGroup::~CanvasGroup() { Forget(); }

std::vector<CanvasGroup*>& CanvasGroup::Enabled() {
  static std::vector<CanvasGroup*> list;
  return list;
}

void CanvasGroup::Forget() { std::erase(Enabled(), this); }

void CanvasGroup::OnEnable() {
  std::vector<CanvasGroup*>& list = Enabled();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  // Enabling already marks a change; recording the values here keeps the next look from marking it
  // again.
  seenAlpha = alpha;
  seenIgnoreParentGroups = ignoreParentGroups;
  UiChanges::Mark();
}

void CanvasGroup::OnDisable() {
  Forget();
  UiChanges::Mark();
}

void CanvasGroup::MarkWrittenFields() {
  for (CanvasGroup* group : Enabled()) {
    // The two flags are not compared: batches are built from alpha and ignoreParentGroups alone.
    if (group->alpha == group->seenAlpha &&
        group->ignoreParentGroups == group->seenIgnoreParentGroups) {
      continue;
    }
    group->seenAlpha = group->alpha;
    group->seenIgnoreParentGroups = group->ignoreParentGroups;
    UiChanges::Mark();
  }
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
  float alpha = 1;
  VisitGroups(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject* object) {
  bool result = true;
  VisitGroups(object, [&](const CanvasGroup& g) {
    // Overwriting works as an and, because the walk stops at the first false.
    result = g.interactable;
    return result;
  });
  return result;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* object) {
  bool result = true;
  VisitGroups(object, [&](const CanvasGroup& g) {
    result = g.blocksRaycasts;
    return result;
  });
  return result;
}

}  // namespace engine
