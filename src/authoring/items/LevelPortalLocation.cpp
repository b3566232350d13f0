/*
 * Previews a portal's place while authoring and, at bake, writes the item's own world pose into
 * the level. The preview child affects only what is shown, so showPortal has no influence on the
 * baked pose.
 */
#include "src/authoring/items/LevelPortalLocation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "src/authoring/items/LevelDummyPlatform.h"
#include "src/level/Level.h"

namespace game {

void LevelPortalLocation::Init() {
  canHaveLevelSetup = false;
  LevelItem::Init();
}

void LevelPortalLocation::Refresh() {
  if (TemplateComplete(TemplateUse::Preview)) {
    engine::Transform* object = levelObject()->GetTransform();
    // A template without children simply has nothing to show or hide.
    if (object->GetChildCount() > 0) object->GetChild(0)->GetGameObject()->SetActive(showPortal);
  }
  RefreshLocation();
}

void LevelPortalLocation::SetDefaultLocation() {
  const LevelDummyStart* start = engine::GameObject::FindObjectOfType<LevelDummyStart>();
  if (!start) return;
  const engine::Transform* dummy = start->GetTransform();
  const OrientedPoint gate(dummy->TransformPoint(engine::Vector3(0, 0, DEFAULT_GATE_AHEAD)),
                           dummy->GetRotation());
  // The steps run along the dummy's forward axis. For an unturned, unscaled dummy at the origin,
  // the gate is at z 6, this point at 6 - 8.5 = -2.5 and the portal at 27.5.
  const OrientedPoint back = gate.TransformOrientedPoint(
      OrientedPoint(engine::Vector3(0, 0, -DEFAULT_GATE_BACK), engine::Quat::IDENTITY));
  SetPosition(back.TransformPoint(engine::Vector3(0, 0, DEFAULT_PORTAL_AHEAD)), EditSpace::World);
  SetRotation(back.rotation, EditSpace::World);
}

void LevelPortalLocation::PrepareForGame() {
  if (!TemplateComplete(TemplateUse::Bake)) {
    AbandonBake();
    return;
  }
  Level* level = BakedLevel();
  level->hasPortalLocation = true;
  level->portalLocation =
      OrientedPoint(GetTransform()->GetPosition(), GetTransform()->GetRotation());
  LevelItem::PrepareForGame();
}

}  // namespace game
