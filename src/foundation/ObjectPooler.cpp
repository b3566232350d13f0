/*
 * Fills pools of inactive copies in Start and hands out the first free one with a matching tag,
 * growing the pool only where an item allows it.
 */
#include "src/foundation/ObjectPooler.h"

namespace game {

void ObjectPooler::Awake() { sharedInstance = this; }

void ObjectPooler::Start() {
  // Forgets earlier references but does not destroy the objects behind them.
  pooledObjects.clear();
  for (const ObjectPoolItem& item : itemsToPool) {
    if (!item.objectToPool) continue;
    for (int i = 0; i < item.amountToPool; ++i) {
      pooledObjects.emplace_back(MakeCopy(*item.objectToPool));
    }
  }
}

engine::GameObject* ObjectPooler::GetPooledObject(std::string_view tag) {
  for (const auto& pooled : pooledObjects) {
    engine::GameObject* object = pooled.Get();
    // The null test passes over copies destroyed since they were pooled.
    if (object && !object->IsActiveInHierarchy() && object->CompareTag(tag)) return object;
  }
  for (const ObjectPoolItem& item : itemsToPool) {
    if (!item.objectToPool || !item.objectToPool->CompareTag(tag) || !item.shouldExpand) continue;
    engine::GameObject* copy = MakeCopy(*item.objectToPool);
    pooledObjects.emplace_back(copy);
    return copy;
  }
  return nullptr;
}

engine::GameObject* ObjectPooler::MakeCopy(const engine::GameObject& original) {
  engine::GameObject* copy = engine::Instantiate(&original);
  // Being inactive is what marks a copy free, so an expanded copy is also returned inactive.
  copy->SetActive(false);
  return copy;
}

}  // namespace game
