#pragma once

#include "src/foundation/CustomBehaviour.h"
#include "src/foundation/Single.h"

namespace game {

// Base of a component of which the scene holds one instance. Instance finds it lazily and never
// creates one: read it only once the object exists and is active.
template <class T>
class Singleton : public CustomBehaviour {
 public:
  // None while no active object carries a T; searched again once the found one is destroyed.
  static T* Instance() { return Single<T>::Find(); }
};

}  // namespace game
