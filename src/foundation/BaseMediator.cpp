/*
 * Ties a mediator's life to its manager, from registration in Init to deregistration and
 * destruction.
 */
#include "src/foundation/BaseMediator.h"

#include "src/foundation/MediatorManager.h"

namespace game {

void BaseMediator::Init(MediatorManager& mediatorManager) {
  manager = &mediatorManager;
  mediatorManager.RegisterMediator(this);
}

void BaseMediator::DestroyMediator() {
  if (!IsAlive()) return;
  // Runs first, so the derived clean-up still finds the mediator alive and registered.
  OnDestroyMediator();
  if (manager) manager->DeregisterMediator(this);
  ManagedObject::Destroy(this);
}

}  // namespace game
