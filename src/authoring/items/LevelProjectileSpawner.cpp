/*
 * Lays out two facing portals and a preview cylinder from size and length, and at bake copies the
 * firing settings to the ProjectileSpawner part. Refresh names the item, shapes the template if it
 * is complete, then updates the location. The cylinder is found or created on demand by
 * projectilePath, and the bake removes it again, so it exists for authoring only.
 */
#include "src/authoring/items/LevelProjectileSpawner.h"

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/primitives/Primitives.h"
#include "src/authoring/AuthoringMode.h"
#include "src/authoring/SelectParent.h"

namespace game {

ProjectileSpawner* LevelProjectileSpawner::projectileSpawner() {
  return LevelObjectPart(_projectileSpawner);
}

engine::GameObject* LevelProjectileSpawner::projectilePath() {
  engine::GameObject* object = levelObject();
  // A copy of the item still holds the original's path: it finds its own.
  if (engine::GameObject* held = _projectilePath.Get();
      held && object && held->GetTransform()->GetParent() == object->GetTransform()) {
    return held;
  }
  if (!object) return nullptr;
  // Searching by name lets an item whose reference is empty or points elsewhere take up its
  // existing child instead of adding a second cylinder.
  if (engine::GameObject* found = LevelObjectChild(PATH_NAME)) {
    _projectilePath = found;
    return found;
  }
  engine::GameObject* path = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cylinder,
                                                                 GetGameObject()->GetScene());
  path->SetName(std::string(PATH_NAME));
  path->GetTransform()->SetParent(object->GetTransform(), false);
  path->AddComponent<SelectParent>();
  // The cylinder is there to be seen, so it should not take part in collisions.
  if (auto* collider = path->GetComponent<engine::Collider>()) engine::DestroyImmediate(collider);
  _projectilePath = path;
  return path;
}

std::string LevelProjectileSpawner::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  if (!missing.empty()) return missing;
  ProjectileSpawner* part = projectileSpawner();
  if (!part) return std::string(ProjectileSpawner::TYPE_NAME) + " part";
  // Both portals are dereferenced without a check in RefreshShape, and the start one in the bake
  // too, so they count as required pieces.
  if (!part->portalStart.Get()) return "portalStart of the ProjectileSpawner part";
  if (!part->portalEnd.Get()) return "portalEnd of the ProjectileSpawner part";
  return {};
}

void LevelProjectileSpawner::Init() {
  if (!IsAuthoringEdit() || levelItemInitialized) return;
  LevelItem::Init();
  Refresh();
}

void LevelProjectileSpawner::Refresh() {
  GetGameObject()->SetName(std::string(ITEM_PREFIX) + std::to_string(instanceId));
  if (TemplateComplete(TemplateUse::Preview)) RefreshShape();
  RefreshLocation();
}

void LevelProjectileSpawner::RefreshShape() {
  ProjectileSpawner* part = projectileSpawner();
  const engine::Vector3 scale(size, size, size);
  engine::Transform* start = part->portalStart->GetTransform();
  // The portals sit evenly about the level object's origin: length 8 puts them at z -4 and 4.
  start->SetLocalPosition(engine::Vector3(0, 0, -length / 2));
  start->SetLocalScale(scale);
  engine::Transform* end = part->portalEnd->GetTransform();
  end->SetLocalPosition(engine::Vector3(0, 0, length / 2));
  end->SetLocalScale(scale);
  // Needs no null check, as projectilePath returns null only without a level object, and the part
  // used above was found on one.
  engine::Transform* path = projectilePath()->GetTransform();
  path->SetLocalPosition(engine::Vector3(0, 0, 0));
  // The cylinder stands along its y axis: a quarter turn about x lays it along the flight.
  path->SetLocalRotation(engine::Quat::AngleAxis(90, engine::Vector3(1, 0, 0)));
  // After the turn the cylinder's y axis is the flight direction, so length goes into y and the
  // portal size into the two cross axes. Length 8 gives a y scale of 4.
  path->SetLocalScale(engine::Vector3(size, length / 2, size));
}

OrientedPoint LevelProjectileSpawner::GetSurfacePoint(int surfaceIndex,
                                                      const engine::Vector2& relativePosition,
                                                      engine::Space relativeTo) {
  const float s = size;
  const float l = length;
  OrientedPoint local = OrientedPoint::zero();
  switch (surfaceIndex) {
    case 0: {
      // Looking up along the flight: its up is -z, so v runs from the end portal to the start.
      const OrientedPoint bottom(
          engine::Vector3(0, -s / 2, 0),
          engine::Quat::LookRotation(engine::Vector3(0, 1, 0), engine::Vector3(0, 0, -1)));
      // The underside is size wide and length long, set half a size below the flight axis.
      local = RectanglePoint(bottom, s, l, relativePosition);
      break;
    }
    case 1:
      // The start portal looks along +z and the end portal along -z, so both square surfaces face
      // into the flight.
      local = RectanglePoint(OrientedPoint(engine::Vector3(0, 0, -l / 2), engine::Quat::IDENTITY),
                             s, s, relativePosition);
      break;
    case 2:
      local = RectanglePoint(
          OrientedPoint(engine::Vector3(0, 0, l / 2), LookAlong(engine::Vector3(0, 0, -1))), s, s,
          relativePosition);
      break;
    // An index other than 0, 1 or 2 gives the zero pose.
    default:
      break;
  }
  return InSpace(local, relativeTo);
}

void LevelProjectileSpawner::PrepareForGame() {
  ProjectileSpawner* part = BeginBake(BAKED_NAME, _projectileSpawner);
  // Without a part there is nothing to write to, so the bake ends before the arrow or path is
  // touched.
  if (!part) return;
  engine::Transform* start = part->portalStart->GetTransform();
  if (engine::Transform* arrow = start->Find(ARROW_NAME)) {
    engine::DestroyImmediate(arrow->GetGameObject());
  }
  if (engine::GameObject* path = LevelObjectChild(PATH_NAME)) engine::DestroyImmediate(path);
  // Only its own: a copy's stale cache names the original's path.
  if (engine::GameObject* held = _projectilePath.Get();
      held && held->GetTransform()->IsChildOf(levelObject()->GetTransform())) {
    engine::DestroyImmediate(held);
  }
  part->delay = delay;
  part->interval = interval;
  part->intervalVariation = intervalVariation;
  part->projectileSpeed = projectileSpeed;
  part->projectileSize = size;
  LevelItem::PrepareForGame();
}

}  // namespace game
