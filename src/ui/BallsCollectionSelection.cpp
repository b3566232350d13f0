/*
 * Keeps track of the current selection frame and slides it onto a chosen cell. Each GoTo ends the
 * slide in progress and starts a new one from wherever the frame stands, so quick choices in a row
 * never leave two tweens moving it.
 */
#include "src/ui/BallsCollectionSelection.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/ui/BallsCollectionItem.h"

namespace game {

void BallsCollectionSelection::Awake() {
  instance = this;
  UIItem::Awake();
}

void BallsCollectionSelection::OnDestroy() {
  // A newer frame may already have taken the slot; clearing it unconditionally would lose that
  // one.
  if (instance == this) instance = nullptr;
}

void BallsCollectionSelection::GoTo(BallsCollectionItem* item) {
  StopMove();
  if (!item) return;
  engine::Transform* own = GetTransform();
  const engine::Transform* parent = own->GetParent();
  const engine::Vector3 world = item->GetTransform()->GetPosition();
  // The tween drives the local position, so the cell's world position is first brought into the
  // space of the frame's own parent.
  const engine::Vector3 target = parent ? parent->InverseTransformPoint(world) : world;
  tweenMove = engine::Tweens::To(
                  [own] { return own->GetLocalPosition(); },
                  [own](const engine::Vector3& at) {
                    own->SetLocalPosition({std::round(at.x), std::round(at.y), std::round(at.z)});
                  },
                  target, MOVE_DURATION)
                  .SetEase(engine::EaseType::OutSine)
                  .SetTarget(own)
                  .SetLink(GetGameObject());
}

void BallsCollectionSelection::StopMove() {
  if (tweenMove.IsActive()) tweenMove.Kill();
  tweenMove = engine::Tween();
}

}  // namespace game
