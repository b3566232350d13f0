#include "src/level/MovingPlatform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/foundation/LevelTheme.h"
#include "src/level/MotionLaws.h"

namespace game {

void MovingPlatform::OnLevelInit() { levelLocation = motion::LevelLocation(*GetGameObject()); }

OrientedPoint MovingPlatform::PathPose(float v) const {
  OrientedPoint pose = OrientedPoint::zero();
  motion::PathPose(path, v, pose);
  return pose;
}

void MovingPlatform::UpdateObject(float currentT, int currentDirection) {
  motion::FollowPath(*this, TYPE_NAME, path, levelLocation, rigidbody.Get(), currentT,
                     currentDirection, emptyPathReported);
}

void MovingPlatform::OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) {
  const MaterialsMovingPlatform* set = levelTheme ? levelTheme->movingPlatform.get() : nullptr;
  if (!set || !theRenderer) return;
  theRenderer->SetSharedMaterials({set->details, set->bottom, set->top});
}

}  // namespace game
