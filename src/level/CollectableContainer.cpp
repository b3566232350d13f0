/*
 * Fills a placeholder with a pickup of the requested type, applies the placeholder's materials and
 * destroys the pickup on demand. LoadCollectable must come first, as the other two methods work on
 * the reference it stores.
 */
#include "src/level/CollectableContainer.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/Collectable.h"
#include "src/level/Level.h"

namespace game {

void CollectableContainer::LoadCollectable(CollectableTypes type) {
  Collectable* loaded = ResourceHandler::LoadCollectable(type);
  // Stored before the null check, so a failed load also clears an earlier reference.
  collectable = loaded;
  if (!loaded) return;
  loaded->SetLevel(level.Get());
  engine::Transform* body = loaded->GetTransform();
  // False keeps the local values instead of the world pose; the three lines below then reset them.
  body->SetParent(GetTransform(), false);
  body->SetLocalPosition(engine::Vector3(0, 0, 0));
  body->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  body->SetLocalScale(engine::Vector3(1, 1, 1));
  RefreshMaterials();
}

void CollectableContainer::RefreshMaterials() {
  Collectable* loaded = collectable.Get();
  if (loaded && !collectableMaterials.empty()) loaded->SetMaterials(collectableMaterials);
}

void CollectableContainer::DestroyCollectable(bool immediate) {
  Collectable* loaded = collectable.Get();
  if (!loaded) {
    engine::Log::Info("CollectableContainer->DestroyCollectable: no collectable found");
    return;
  }
  if (immediate) {
    engine::DestroyImmediate(loaded->GetGameObject());
  } else {
    engine::Destroy(loaded->GetGameObject());
  }
}

}  // namespace game
