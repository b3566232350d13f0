/*
 * Finds the ready-made object an item carries as a direct child, checks that the template has what
 * it needs, and hands that object over at bake time. TemplateComplete asks MissingPiece, which
 * looks through levelObject, and a bake passes this check before it moves anything. levelObject
 * keeps what it finds in _levelObject, and that reference still leads to the object after a bake
 * has renamed it and moved it out from under the item.
 */
#include "src/authoring/items/PlacedItem.h"

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "src/authoring/LevelController.h"
#include "src/level/Level.h"
#include "src/level/LevelPart.h"

namespace game {

engine::GameObject* PlacedItem::levelObject() {
  if (engine::GameObject* held = _levelObject.Get()) return held;
  engine::Transform* self = GetTransform();
  std::vector<std::string_view> names = {LEVEL_OBJECT_NAME};
  for (std::string_view name : LevelObjectNames()) names.push_back(name);
  // Names form the outer loop, so the order of names beats the order of children: with children
  // "Old" and "LevelObject", the second is returned even if "Old" is one of the item's own names.
  for (std::string_view name : names) {
    for (int i = 0; i < self->GetChildCount(); ++i) {
      engine::GameObject* child = self->GetChild(i)->GetGameObject();
      if (child->GetName() != name) continue;
      child->SetName(std::string(LEVEL_OBJECT_NAME));
      _levelObject = engine::Ref<engine::GameObject>(child);
      return child;
    }
  }
  return nullptr;
}

OrientedPoint PlacedItem::GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                          engine::Space relativeTo) {
  (void)surfaceIndex;
  (void)relativePosition;
  // The surface is a single pose, so the index and relative position change nothing: (0, 0) and
  // (1, 1) give the same answer.
  const OrientedPoint& origin = OrientedPoint::zero();
  return relativeTo == engine::Space::World ? TransformOrientedPoint(origin) : origin;
}

std::string PlacedItem::MissingPiece() {
  if (levelObject()) return {};
  std::string piece = "level object \"" + std::string(LEVEL_OBJECT_NAME) + "\"";
  for (std::string_view name : LevelObjectNames()) piece += " or \"" + std::string(name) + "\"";
  return piece;
}

bool PlacedItem::TemplateComplete(TemplateUse use) {
  const std::string missing = MissingPiece();
  if (missing.empty()) {
    reportedPiece.clear();
    return true;
  }
  if (use == TemplateUse::Bake) {
    engine::Log::Error("[" + ClassName() + "] '" + GetName() + "': the template has no " + missing +
                       "; the item is left out of the baked level");
  } else if (missing != reportedPiece) {
    engine::Log::Error("[" + ClassName() + "] '" + GetName() + "': the template has no " + missing +
                       "; no preview");
  }
  // Set after a bake error too, so a later preview that lacks the same piece stays silent. A
  // complete check clears it, and a piece lost after that is logged again.
  reportedPiece = missing;
  return false;
}

engine::GameObject* PlacedItem::LevelObjectChild(std::string_view name) {
  engine::GameObject* object = levelObject();
  return object ? DirectChild(*object, name) : nullptr;
}

engine::GameObject* PlacedItem::DirectChild(engine::GameObject& parent, std::string_view name) {
  engine::Transform* t = parent.GetTransform();
  for (int i = 0; i < t->GetChildCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->GetGameObject();
    if (child->GetName() == name) return child;
  }
  return nullptr;
}

bool PlacedItem::BeginBake(std::string_view bakedName) {
  if (!TemplateComplete(TemplateUse::Bake)) {
    AbandonBake();
    return false;
  }
  engine::GameObject* object = levelObject();
  object->SetName(std::string(bakedName));
  MoveBeside(*object);
  return true;
}

void PlacedItem::MoveBeside(engine::GameObject& object) {
  object.GetTransform()->SetParent(GetTransform()->GetParent(), true);
}

void PlacedItem::BindToLevel(LevelPart& part) { part.SetLevel(LevelController::level()); }

Level* PlacedItem::BakedLevel() { return LevelController::level(); }

void PlacedItem::ReportMissingPart(std::string_view partType) {
  engine::Log::Error("[" + ClassName() + "] '" + GetName() + "': the template has no " +
                     std::string(partType) + " part; the item is left out of the baked level");
}

void PlacedItem::AbandonBake() { engine::DestroyImmediate(GetGameObject()); }

const std::string& PlacedItem::ClassName() const { return GetType().name; }

}  // namespace game
