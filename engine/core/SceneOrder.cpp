/*
 * Decides which of two components comes first by lifting both transforms to the level where their
 * branches part and comparing sibling positions there.
 */
#include "engine/core/SceneOrder.h"

#include "engine/core/Transform.h"

namespace engine {
namespace {

int Depth(const Transform* t) {
  int depth = 0;
  for (; t->GetParent(); t = t->GetParent()) ++depth;
  return depth;
}

size_t IndexOn(const GameObject& go, const Component& c) {
  const auto& components = go.Components();
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i].get() == &c) return i;
  }
  return components.size();
}

}  // namespace

bool SceneOrder::Before(const Component& a, const Component& b) {
  const GameObject* objectA = a.GetGameObject();
  const GameObject* objectB = b.GetGameObject();
  // A component compared with itself gives false, as the strict ordering that std::sort needs
  // demands.
  if (objectA == objectB) return IndexOn(*objectA, a) < IndexOn(*objectB, b);
  const Transform* ta = objectA->GetTransform();
  const Transform* tb = objectB->GetTransform();
  int depthA = Depth(ta);
  int depthB = Depth(tb);
  // An object comes before everything below it.
  for (; depthA > depthB; --depthA) ta = ta->GetParent();
  if (ta == tb) return false;
  for (; depthB > depthA; --depthB) tb = tb->GetParent();
  if (ta == tb) return true;
  // Both are at equal depth here. Under different roots the climb ends at the roots, whose parents
  // are both null, and root order decides.
  while (ta->GetParent() != tb->GetParent()) {
    ta = ta->GetParent();
    tb = tb->GetParent();
  }
  return ta->GetSiblingIndex() < tb->GetSiblingIndex();
}

}  // namespace engine
