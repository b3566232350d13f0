#pragma once

#include <memory>
#include <utility>

#include "engine/core/Object.h"

namespace game {

// A data object that lives apart from any scene object and whose life the running engine ends.
// Destroy ends it at once (Refs to it read none) but keeps its memory to the end of the frame,
// so a callback that destroys its own object can still return through it. Objects left at
// engine shutdown are freed with the engine.
class ManagedObject : public engine::Object {
 public:
  ManagedObject() = default;
  ManagedObject(const ManagedObject&) = delete;
  ManagedObject& operator=(const ManagedObject&) = delete;

  // Needs a running engine (a programming error otherwise).
  template <class T, class... Args>
  static T* Create(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = object.get();
    Adopt(std::move(object));
    return raw;
  }
  // Null and already destroyed objects are ignored.
  static void Destroy(ManagedObject* object);

 protected:
  // Runs on Destroy while the object still reads as alive.
  virtual void OnObjectDestroyed() {}

 private:
  static void Adopt(std::unique_ptr<ManagedObject> object);
};

}  // namespace game
