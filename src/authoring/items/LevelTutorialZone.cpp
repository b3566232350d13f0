/*
 * Keeps a tutorial zone on a level object that is made on demand, so an item that starts without
 * one still gets the object and its TutorialZone part. The tutorial behaviour is looked up at each
 * refresh and again at the bake, before the zone is prepared for play.
 */
#include "src/authoring/items/LevelTutorialZone.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"

namespace game {

engine::GameObject* LevelTutorialZone::levelObject() {
  if (engine::GameObject* found = PlacedItem::levelObject()) return found;
  engine::GameObject* made =
      engine::GameObject::Create(std::string(LEVEL_OBJECT_NAME), GetGameObject()->GetScene());
  made->GetTransform()->SetParent(GetTransform(), false);
  _levelObject = engine::Ref<engine::GameObject>(made);
  return made;
}

void LevelTutorialZone::Init() {
  canHaveLevelSetup = false;
  LevelItem::Init();
}

void LevelTutorialZone::Refresh() {
  tutorialZone()->FindTutorialBehaviour();
  LevelItem::Refresh();
}

OrientedPoint LevelTutorialZone::GetSurfacePoint(int surfaceIndex,
                                                 const engine::Vector2& relativePosition,
                                                 engine::Space relativeTo) {
  (void)surfaceIndex;
  (void)relativePosition;
  const OrientedPoint pose(engine::Vector3(0, 0, 0), engine::Quat::Euler(-90, 0, 180));
  return relativeTo == engine::Space::World ? TransformOrientedPoint(pose) : pose;
}

void LevelTutorialZone::PrepareForGame() {
  // Has to come before BeginBake: tutorialZone() adds a missing part, and the level object under
  // it, so the bake has something to work on.
  tutorialZone()->FindTutorialBehaviour();
  TutorialZone* zone = BeginBake(BAKED_NAME, _tutorialZone);
  if (!zone) return;
  zone->PrepareForGame();
  LevelItem::PrepareForGame();
}

}  // namespace game
