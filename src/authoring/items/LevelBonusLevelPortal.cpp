/*
 * Previews a portal template while authoring and reduces it to plain data at bake. Refresh turns
 * on the template's arrows; PrepareForGame writes the item's position and rotation into one of
 * three slots of the level, each a flag and a pose set together. Both ask TemplateComplete first.
 */
#include "src/authoring/items/LevelBonusLevelPortal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/level/Level.h"

namespace game {

void LevelBonusLevelPortal::Init() {
  canHaveLevelSetup = false;
  LevelItem::Init();
}

std::string LevelBonusLevelPortal::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  // The part is looked up only when the base check found nothing, so the first gap is the one
  // reported.
  if (missing.empty() && !bonusLevelPortal()) {
    missing = std::string(BonusLevelPortal::TYPE_NAME) + " part";
  }
  return missing;
}

void LevelBonusLevelPortal::Refresh() {
  if (TemplateComplete(TemplateUse::Preview)) {
    // The arrows are optional, while the portal part itself is relied on because the check above
    // passed.
    if (engine::GameObject* arrows = bonusLevelPortal()->debugArrows.Get()) arrows->SetActive(true);
  }
  LevelItem::Refresh();
}

void LevelBonusLevelPortal::PrepareForGame() {
  if (!TemplateComplete(TemplateUse::Bake)) {
    AbandonBake();
    return;
  }
  Level* level = BakedLevel();
  const OrientedPoint pose(GetTransform()->GetPosition(), GetTransform()->GetRotation());
  switch (portalType) {
    case BonusLevelPortal::PortalType::Portal:
      // One pose per kind: a second item of the same kind baked into the level overwrites the
      // first.
      level->hasBonusLevelPortalLocation = true;
      level->bonusLevelPortalLocation = pose;
      break;
    case BonusLevelPortal::PortalType::HardcorePortal:
      level->hasBonusLevelHardcorePortalLocation = true;
      level->bonusLevelHardcorePortalLocation = pose;
      break;
    case BonusLevelPortal::PortalType::PortalGate:
    default:
      level->hasBonusLevelPortalGateLocation = true;
      level->bonusLevelPortalGateLocation = pose;
      break;
  }
  LevelItem::PrepareForGame();
}

}  // namespace game
