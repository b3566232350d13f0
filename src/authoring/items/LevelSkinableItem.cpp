/*
 * Finds or, while editing, makes the objects a skinable obstacle needs: the level object under the
 * item, and under that a named carrier child. Outside editing a missing object is returned as
 * null, which callers must check. The rest are helpers for poses, log text and removing previews.
 */
#include "src/authoring/items/LevelSkinableItem.h"

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "src/authoring/AuthoringMode.h"
#include "src/authoring/SelectParent.h"
#include "src/foundation/Layers.h"

namespace game {

engine::GameObject* LevelSkinableItem::levelObject() {
  if (engine::GameObject* found = PlacedItem::levelObject()) return found;
  if (!IsAuthoringEdit()) return nullptr;
  _levelObject = MakeObstacleChild(*transform(), LEVEL_OBJECT_NAME);
  // _levelObject is set before this call because the kinds' Refresh() asks for levelObject()
  // again, and must get this new child instead of making another.
  Refresh();
  return _levelObject.Get();
}

engine::GameObject* LevelSkinableItem::Carrier(engine::Ref<engine::GameObject>& cache,
                                               std::string_view name) {
  engine::GameObject* object = levelObject();
  if (!object) return nullptr;
  engine::GameObject* held = cache.Get();
  // The cached child counts just while it still hangs under the current level object; otherwise it
  // is looked up again by name.
  if (!held || held->GetTransform()->GetParent() != object->GetTransform()) {
    engine::Transform* child = object->GetTransform()->Find(name);
    held = child ? child->GetGameObject() : nullptr;
    if (!held && IsAuthoringEdit()) held = MakeObstacleChild(*object->GetTransform(), name);
    cache = held;
  }
  return held;
}

OrientedPoint LevelSkinableItem::InSpace(const OrientedPoint& local, engine::Space relativeTo) {
  return relativeTo == engine::Space::World ? TransformOrientedPoint(local) : local;
}

std::string LevelSkinableItem::LogHead() const {
  return "[" + ClassName() + "] '" + GetName() + "': ";
}

void LevelSkinableItem::DestroyPreviewObject(engine::GameObject* object) {
  if (!object) return;
  if (engine::Application::IsPlaying()) {
    engine::Destroy(object);
  } else {
    engine::DestroyImmediate(object);
  }
}

engine::GameObject* LevelSkinableItem::MakeObstacleChild(engine::Transform& parent,
                                                         std::string_view name) {
  engine::GameObject* made =
      engine::GameObject::Create(std::string(name), GetGameObject()->GetScene());
  made->SetLayer(Layers::Obstacle);
  made->GetTransform()->SetParent(&parent, false);
  made->AddComponent<SelectParent>();
  return made;
}

}  // namespace game
