#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Visits the enabled groups from the object upwards until one ignores its parents; stops early
// when the visitor returns false.
template <class F>
void VisitGroups(const GameObject* object, F&& visit) {
  for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->GetParent()) {
    bool stop = false;
    for (CanvasGroup* group : t->GetGameObject()->GetComponents<CanvasGroup>()) {
      if (!group->IsEnabled()) continue;
      if (!visit(*group)) return;
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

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
