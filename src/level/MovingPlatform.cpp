/*
 * Carries a platform along its path. OnLevelInit takes the parent's pose, and UpdateObject, driven
 * by the MovingObject timing, eases the progress, finds the pose in level space and sends it to
 * the body in world space. The pose taken at init is not refreshed by later steps, so init has to
 * come before the first placement. Theme changes touch only the renderer.
 */
#include "src/level/MovingPlatform.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/foundation/LevelTheme.h"

namespace game {

void MovingPlatform::OnLevelInit() {
  const engine::Transform* parent = GetTransform()->GetParent();
  levelLocation = parent ? OrientedPoint(parent->GetLocalPosition(), parent->GetLocalRotation())
                         : OrientedPoint::zero();
}

// The path must not be empty, since n - 1 would wrap around; UpdateObject checks that first. With
// 3 poses and v = 0.75, s is 1.5, halfway between path[1] and path[2]. Below 0 the index stays 0
// and Lerp receives the negative s.
OrientedPoint MovingPlatform::PathPose(float v) const {
  const size_t n = path.size();
  if (n == 1 || v >= 1) return path[n - 1];
  const float s = v * static_cast<float>(n - 1);
  const size_t i = static_cast<size_t>(std::floor(std::max(s, 0.0f)));
  return OrientedPoint::Lerp(path[i], path[i + 1], s - static_cast<float>(i), false);
}

void MovingPlatform::UpdateObject(float currentT, int currentDirection) {
  if (path.empty()) {
    if (!emptyPathReported) {
      emptyPathReported = true;
      engine::Log::Warning("[MovingPlatform] " + GetGameObject()->GetName() + ": no path");
    }
    return;
  }
  float v = LegValue(currentT, currentDirection);
  if (currentDirection <= 0) v = 1 - v;
  const OrientedPoint world = levelLocation.TransformOrientedPoint(PathPose(v));
  if (engine::Rigidbody* body = rigidbody.Get()) {
    body->MovePosition(world.position);
    body->MoveRotation(world.rotation);
  }
}

void MovingPlatform::OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) {
  const MaterialsMovingPlatform* set = levelTheme ? levelTheme->movingPlatform.get() : nullptr;
  // A theme without a platform set leaves the current materials in place.
  if (!set || !theRenderer) return;
  // The order of the list is the order of the renderer's slots.
  theRenderer->SetSharedMaterials({set->details, set->bottom, set->top});
}

}  // namespace game
