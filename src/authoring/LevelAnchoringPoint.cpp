/*
 * Copies the pose of one named child into the loaded level and answers surface queries with that
 * child's origin, reaching the child through levelObject(), which caches it and may return null.
 */
#include "src/authoring/LevelAnchoringPoint.h"

#include <string>

#include "engine/base/Log.h"
#include "src/authoring/LevelController.h"
#include "src/level/Level.h"

namespace game {

engine::GameObject* LevelAnchoringPoint::levelObject() {
  // When the Ref no longer yields an object, the child is searched for by name again and cached
  // anew.
  if (engine::GameObject* cached = _levelObject.Get()) return cached;
  engine::Transform* child = GetTransform()->Find(LEVEL_OBJECT_NAME);
  if (!child) return nullptr;
  engine::GameObject* object = child->GetGameObject();
  _levelObject = engine::Ref<engine::GameObject>(object);
  object->SetName(std::string(LEVEL_OBJECT_NAME));
  return object;
}

void LevelAnchoringPoint::Init() {
  canHaveLevelSetup = false;
  LevelItem::Init();
}

void LevelAnchoringPoint::PrepareForGame() {
  engine::GameObject* object = levelObject();
  Level* level = LevelController::level();
  if (!object) {
    // A missing child is logged, while a missing level is passed over in silence; both cases still
    // reach the base PrepareForGame.
    engine::Log::Error("LevelAnchoringPoint|PrepareForGame - no child \"LevelObject\": " +
                       GetName() + "; the hardcore section location stays as it was");
  } else if (level) {
    const engine::Transform* t = object->GetTransform();
    level->hardcoreSectionLocation = OrientedPoint(t->GetPosition(), t->GetRotation());
  }
  LevelItem::PrepareForGame();
}

OrientedPoint LevelAnchoringPoint::GetSurfacePoint(int surfaceIndex,
                                                   const engine::Vector2& relativePosition,
                                                   engine::Space relativeTo) {
  (void)surfaceIndex;
  (void)relativePosition;
  // The origin is in the object's own space, so only a World request needs the transform.
  const OrientedPoint& origin = OrientedPoint::zero();
  return relativeTo == engine::Space::World ? TransformOrientedPoint(origin) : origin;
}

}  // namespace game
