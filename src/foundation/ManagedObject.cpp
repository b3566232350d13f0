#include "src/foundation/ManagedObject.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace game {
namespace {

// Owns the engine's managed objects and frees the destroyed ones once the frame is over.
class ManagedObjectHeap final : public engine::EngineSystem {
 public:
  explicit ManagedObjectHeap(engine::Engine&) {}

  void Add(std::unique_ptr<ManagedObject> object) { objects.push_back(std::move(object)); }
  void MarkDirty() { dirty = true; }

  void OnEndOfFrame() override {
    if (!dirty) return;
    dirty = false;
    // Freeing may not destroy further objects: destroy hooks ran in Destroy, not in destructors.
    std::erase_if(objects, [](const std::unique_ptr<ManagedObject>& o) { return !o->IsAlive(); });
  }

 private:
  std::vector<std::unique_ptr<ManagedObject>> objects;
  bool dirty = false;
};

ManagedObjectHeap& Heap() { return engine::Engine::Require().GetOrAddSystem<ManagedObjectHeap>(); }

}  // namespace

void ManagedObject::Adopt(std::unique_ptr<ManagedObject> object) { Heap().Add(std::move(object)); }

void ManagedObject::Destroy(ManagedObject* object) {
  if (!object || !object->IsAlive()) return;
  object->OnObjectDestroyed();
  object->MarkDestroyed();
  Heap().MarkDirty();
}

}  // namespace game
