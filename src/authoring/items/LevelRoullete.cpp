/*
 * Scales the wheel template to the authored width and height, offers two rim poses for joining
 * neighbouring items, and bakes the wheel under its own name. The surface poses come from width
 * and height alone, so they do not depend on the template being complete.
 */
#include "src/authoring/items/LevelRoullete.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "src/level/Roullete.h"

namespace game {

void LevelRoullete::Init() {
  canHaveLevelSetup = false;
  LevelItem::Init();
}

std::string LevelRoullete::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  if (missing.empty() && !levelObject()->GetComponent<Roullete>()) {
    missing = std::string(Roullete::TYPE_NAME) + " part";
  }
  return missing;
}

void LevelRoullete::Refresh() {
  RefreshLocation();
  if (!TemplateComplete(TemplateUse::Preview)) return;
  // Width 12 gives 1.5 on x and z; height is doubled because the template is 0.5 high, so a height
  // of 1 gives 2.
  const float across = width / TEMPLATE_WIDTH;
  levelObject()->GetTransform()->SetLocalScale(engine::Vector3(across, 2 * height, across));
}

OrientedPoint LevelRoullete::GetSurfacePoint(int surfaceIndex,
                                             const engine::Vector2& relativePosition,
                                             engine::Space relativeTo) {
  (void)relativePosition;
  OrientedPoint pose = OrientedPoint::zero();
  if (surfaceIndex == 0) {
    pose = OrientedPoint(engine::Vector3(0, height, -width / 2), engine::Quat::IDENTITY);
  } else if (surfaceIndex == 1) {
    pose = OrientedPoint(engine::Vector3(0, height, width / 2),
                         engine::Quat::LookRotation(engine::Vector3(0, 0, -1)));
  }
  // The poses are built in the item's local space and converted only on request.
  return relativeTo == engine::Space::World ? TransformOrientedPoint(pose) : pose;
}

void LevelRoullete::PrepareForGame() {
  // Taken at the bake only: the wheel is not cached between previews.
  engine::Ref<Roullete> wheel;
  if (!BeginBake(BAKED_NAME, wheel)) return;
  LevelItem::PrepareForGame();
}

}  // namespace game
