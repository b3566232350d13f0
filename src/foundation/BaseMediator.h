#pragma once

#include "engine/core/Ref.h"
#include "src/foundation/ManagedObject.h"

namespace game {

class MediatorManager;

// Base of every short-lived screen-flow controller. A mediator registers with the manager in
// Init and ends itself with DestroyMediator once its flow is done.
//
// Each concrete mediator offers a static Create(SharedData&, continuations...) that makes it
// with ManagedObject::Create and calls its own Init, which first calls BaseMediator::Init with
// the shared context's manager.
class BaseMediator : public ManagedObject {
 public:
  void Init(MediatorManager& mediatorManager);
  // Clean-up hook, deregistration, then the object's end; a second call does nothing. The
  // memory stays to the end of the frame, so the caller may still run a continuation it holds.
  void DestroyMediator();

 protected:
  // Derived mediators undo their subscriptions and hide their screens here, then call this.
  virtual void OnDestroyMediator() {}

  engine::Ref<MediatorManager> manager;
};

}  // namespace game
