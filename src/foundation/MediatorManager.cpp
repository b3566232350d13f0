/*
 * Keeps the mediator list through weak-style references, so an entry can go dead while still
 * listed. Destroying the manager passes each listed object to ManagedObject::Destroy.
 */
#include "src/foundation/MediatorManager.h"

#include <algorithm>

namespace game {

MediatorManager* MediatorManager::Create() {
  auto* manager = ManagedObject::Create<MediatorManager>();
  manager->Init();
  return manager;
}

void MediatorManager::Init() { mediatorList.clear(); }

void MediatorManager::RegisterMediator(BaseMediator* mediator) {
  // Null is dropped here, so an empty entry can only mean a mediator destroyed later.
  if (mediator) mediatorList.emplace_back(mediator);
}

void MediatorManager::DeregisterMediator(const BaseMediator* mediator) {
  if (!mediator) return;
  auto it = std::find_if(mediatorList.begin(), mediatorList.end(),
                         [&](const engine::Ref<BaseMediator>& m) { return m.Get() == mediator; });
  if (it != mediatorList.end()) mediatorList.erase(it);
}

void MediatorManager::OnObjectDestroyed() {
  // Dead entries and second listings are harmless, because Destroy ignores both.
  for (const auto& listed : mediatorList) ManagedObject::Destroy(listed.Get());
  mediatorList.clear();
}

}  // namespace game
