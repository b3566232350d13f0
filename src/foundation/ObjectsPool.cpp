/*
 * Lends out copies of one template through two parallel lists: entry i of `used` tells whether
 * copy i of `pool` is handed out, so both must grow, shrink and clear together. Create fills them,
 * Get reuses a free copy or instantiates another, and Release parks it again. Those last two and
 * ReleaseAll start with CheckPool, because a copy may have been destroyed while it was out.
 */
#include "src/foundation/ObjectsPool.h"

#include "engine/base/Log.h"
#include "engine/core/Transform.h"

namespace game {

ObjectsPool* ObjectsPool::Create(engine::GameObject* original, int initialObjectCount) {
  const std::string name = original ? original->GetName() : std::string();
  engine::GameObject* holder = engine::GameObject::Create(NAME_PREFIX + name);
  auto* objectsPool = holder->AddComponent<ObjectsPool>();
  objectsPool->original = original;
  if (!original) {
    engine::Log::Error("[ObjectsPool] created without a template");
    return objectsPool;
  }
  for (int i = 0; i < initialObjectCount; ++i) {
    engine::GameObject* copy = engine::Instantiate(original, holder->GetTransform());
    copy->SetActive(false);
    objectsPool->pool.emplace_back(copy);
    objectsPool->used.push_back(false);
  }
  return objectsPool;
}

engine::GameObject* ObjectsPool::Get() {
  CheckPool();
  // pool.size() stands for "no free copy". The scan does not stop at the first hit, so the highest
  // free index wins: {false, true, false, true} yields 2.
  size_t lastFree = pool.size();
  for (size_t i = 0; i < used.size(); ++i) {
    if (!used[i]) lastFree = i;
  }
  if (lastFree < pool.size()) {
    used[lastFree] = true;
    engine::GameObject* go = pool[lastFree].Get();
    go->GetTransform()->SetParent(GetTransform()->GetRoot(), true);
    return go;
  }
  if (!original) {
    engine::Log::Error("[ObjectsPool] " + GetName() +
                       ": the template is gone, no copy to hand out");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(original.Get());
  pool.emplace_back(copy);
  // Recorded as handed out at once, so the next Get cannot return the same copy.
  used.push_back(true);
  return copy;
}

void ObjectsPool::Release(engine::GameObject* go) {
  CheckPool();
  if (!go || !go->IsAlive()) return;
  bool found = false;
  for (size_t i = 0; i < pool.size(); ++i) {
    if (pool[i].Get() != go) continue;
    found = true;
    used[i] = false;
    PutBack(*go);
  }
  if (!found) {
    engine::Log::Warning("[ObjectsPool] " + go->GetName() + " was not found in the pool " +
                         GetName() + "; destroying it");
    engine::Destroy(go);
  }
}

void ObjectsPool::ReleaseAll() {
  CheckPool();
  for (size_t i = 0; i < pool.size(); ++i) {
    used[i] = false;
    PutBack(*pool[i].Get());
  }
}

void ObjectsPool::DestroyAll() {
  for (const auto& copy : pool) {
    if (copy) engine::Destroy(copy.Get());
  }
  pool.clear();
  used.clear();
}

void ObjectsPool::CheckPool() {
  size_t i = 0;
  // The index moves on only past a live copy, because after an erase the next entry has slid into
  // slot i and needs the test too.
  while (i < pool.size()) {
    if (pool[i]) {
      ++i;
      continue;
    }
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    used.erase(used.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void ObjectsPool::PutBack(engine::GameObject& go) {
  go.GetTransform()->SetParent(GetTransform(), true);
  go.SetActive(false);
}

}  // namespace game
