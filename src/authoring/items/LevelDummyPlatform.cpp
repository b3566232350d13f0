/*
 * Handles the dummy platforms at the two ends of a level, each with a normal and a races look.
 * RefreshLook shows the current look and fits the trigger box to it, and EndPose supplies the
 * poses at the platform's ends; start and finish differ in the signs they pass. At the bake each
 * one writes its own point and platform into the level.
 */
#include "src/authoring/items/LevelDummyPlatform.h"

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace game {

engine::GameObject* LevelDummyPlatform::platformNormal() {
  // Looked up again on each call until a child is found, then held.
  if (!_platformNormal)
    _platformNormal = engine::Ref<engine::GameObject>(LevelObjectChild("Normal"));
  return _platformNormal.Get();
}

engine::GameObject* LevelDummyPlatform::platformRaces() {
  if (!_platformRaces) _platformRaces = engine::Ref<engine::GameObject>(LevelObjectChild("Races"));
  return _platformRaces.Get();
}

float LevelDummyPlatform::PlatformLength() {
  engine::GameObject* current = platform();
  return current ? current->GetTransform()->GetLocalScale().z : 0.0f;
}

void LevelDummyPlatform::Init() {
  canHaveLevelSetup = false;
  LevelItem::Init();
}

std::string LevelDummyPlatform::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  // Only the platform of the current look is required; the other may be absent, which is why
  // RefreshLook tests both before switching them.
  if (missing.empty() && !platform()) {
    missing = std::string("child \"") + (racesMode ? "Races" : "Normal") +
              "\" of the level object (its " + (racesMode ? "races" : "normal") + " look)";
  }
  return missing;
}

void LevelDummyPlatform::RefreshLook(float centreSign) {
  if (!TemplateComplete(TemplateUse::Preview)) return;
  if (engine::GameObject* normal = platformNormal()) normal->SetActive(!racesMode);
  if (engine::GameObject* races = platformRaces()) races->SetActive(racesMode);
  engine::BoxCollider* trigger = triggerCollider();
  const float length = PlatformLength();
  // The box sits at one end of the platform: for length 6 the start passes 1 and gets z = 3, the
  // finish passes -1 and gets -3.
  trigger->SetCenter(engine::Vector3(0, 0, centreSign * length / 2));
  trigger->SetSize(racesMode ? engine::Vector3(0.1f, 0.5f, 1) : engine::Vector3(4.5f, 1, 0.5f));
}

OrientedPoint LevelDummyPlatform::EndPose(int surfaceIndex, float zSign, bool turned,
                                          engine::Space relativeTo) {
  (void)surfaceIndex;
  const OrientedPoint local(
      engine::Vector3(0, 0, zSign * PlatformLength() / 2),
      turned ? engine::Quat::AngleAxis(180.0f, engine::Vec3::UP) : engine::Quat::IDENTITY);
  return relativeTo == engine::Space::World ? TransformOrientedPoint(local) : local;
}

// --- start ---

void LevelDummyStart::Refresh() {
  LevelItem::Refresh();
  GetTransform()->SetAsFirstSibling();
  RefreshLook(1.0f);
  // RefreshLook may have returned early, so the platform is tested again. The test also keeps
  // triggerCollider, which adds a missing collider, from being called without one. The start's
  // trigger works in races mode only.
  if (engine::BoxCollider* trigger = platform() ? triggerCollider() : nullptr) {
    trigger->SetIsTrigger(true);
    trigger->SetEnabled(racesMode);
  }
}

OrientedPoint LevelDummyStart::GetSurfacePoint(int surfaceIndex,
                                               const engine::Vector2& relativePosition,
                                               engine::Space relativeTo) {
  (void)relativePosition;
  // For length 6, surface 0 lies at z = -3 looking along +z and surface 1 at z = 3 looking back,
  // so both face into the platform.
  if (surfaceIndex == 0) return EndPose(0, -1.0f, false, relativeTo);
  if (surfaceIndex == 1) return EndPose(1, 1.0f, true, relativeTo);
  return PlacedItem::GetSurfacePoint(surfaceIndex, relativePosition, relativeTo);
}

void LevelDummyStart::PrepareForGame() {
  // The start point lies a whole platform length ahead of the item's origin: local z = 6 for
  // length 6, not the platform's end at 3.
  const engine::Vector3 ahead =
      GetTransform()->TransformPoint(engine::Vector3(0, 0, PlatformLength()));
  const engine::Quaternion facing = GetTransform()->GetRotation();
  if (!BeginBake(BAKED_NAME)) return;
  Level* level = BakedLevel();
  level->pointStart = OrientedPoint(ahead, facing);
  level->platformStart = engine::Ref<engine::GameObject>(levelObject());
  if (engine::GameObject* arrow = LevelObjectChild("Arrow")) {
    level->hasSpawnPointStart = true;
    level->spawnPointStart =
        OrientedPoint(arrow->GetTransform()->GetPosition(), arrow->GetTransform()->GetRotation());
    // The arrow goes only after its world pose has been copied; the platform itself stays in the
    // level.
    engine::DestroyImmediate(arrow);
  }
  LevelItem::PrepareForGame();
}

// --- finish ---

void LevelDummyFinish::Refresh() {
  LevelItem::Refresh();
  RefreshLook(-1.0f);
}

OrientedPoint LevelDummyFinish::GetSurfacePoint(int surfaceIndex,
                                                const engine::Vector2& relativePosition,
                                                engine::Space relativeTo) {
  if (surfaceIndex == 0) return EndPose(0, -1.0f, false, relativeTo);
  return PlacedItem::GetSurfacePoint(surfaceIndex, relativePosition, relativeTo);
}

void LevelDummyFinish::PrepareForGame() {
  // Unlike the start, the finish uses the item's own position with no offset along the platform.
  const OrientedPoint finish(GetTransform()->GetPosition(), GetTransform()->GetRotation());
  if (!BeginBake(BAKED_NAME)) return;
  Level* level = BakedLevel();
  level->pointFinish = finish;
  level->platformFinish = engine::Ref<engine::GameObject>(levelObject());
  LevelItem::PrepareForGame();
}

}  // namespace game
