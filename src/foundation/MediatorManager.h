#pragma once

#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "src/foundation/BaseMediator.h"
#include "src/foundation/ManagedObject.h"

namespace game {

// Registry of the mediators alive at any moment, in registration order. A mediator registered
// twice is listed twice. Destroying the manager destroys every listed mediator's object without
// running their clean-up hooks.
class MediatorManager : public ManagedObject {
 public:
  // Needs a running engine.
  static MediatorManager* Create();

  // Starts over with an empty list.
  void Init();
  void RegisterMediator(BaseMediator* mediator);
  // Removes the first occurrence; an unlisted mediator leaves the list unchanged.
  void DeregisterMediator(const BaseMediator* mediator);

  // The first live listed mediator whose class is exactly T (a derived class does not match).
  template <class T>
  T* FindMediatorWithType() const {
    for (const auto& listed : mediatorList) {
      BaseMediator* mediator = listed.Get();
      if (mediator && typeid(*mediator) == typeid(T)) return static_cast<T*>(mediator);
    }
    return nullptr;
  }

  // For developer views; a mediator destroyed behind the manager's back reads none here.
  const std::vector<engine::Ref<BaseMediator>>& DebugGetMediators() const { return mediatorList; }

 protected:
  void OnObjectDestroyed() override;

 private:
  std::vector<engine::Ref<BaseMediator>> mediatorList;
};

}  // namespace game
