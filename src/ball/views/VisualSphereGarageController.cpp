/*
 * Holds a ball view at a target's position, with a small bob and a movable offset, and turns it
 * about the vertical. MoveTo and MoveFrom both run one tween, which writes only positionOffset;
 * Update turns that offset into a position, so a move shows only while a target is set. The
 * completion callback and the pool are read when the tween ends, so the pool may be set after a
 * move has begun.
 */
#include "src/ball/views/VisualSphereGarageController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Tweens.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereView.h"

namespace game {

void VisualSphereGarageController::SetView(VisualSphereView* sphereView) {
  view = sphereView;
  rotation = 0;
  if (!sphereView) return;
  rotationOffset = sphereView->GetRotationOffsetY();
  // Clears any roll left on the spin container, so the yaw set in Update is the turn that shows.
  if (engine::GameObject* spin = sphereView->spinContainer.Get()) {
    spin->GetTransform()->SetLocalRotation(engine::Quat::IDENTITY);
  }
}

void VisualSphereGarageController::SetVantuTarget(VantuTarget* target) { vantuTarget = target; }

void VisualSphereGarageController::Update() {
  VisualSphereView* sphereView = view.Get();
  if (!sphereView) return;
  engine::Transform* t = sphereView->GetTransform();
  if (const VantuTarget* target = vantuTarget.Get()) {
    // The height runs between 0.05 and 0.15 above the target.
    const float bob = 0.1f + 0.05f * std::sin(engine::Time::GameTime());
    t->SetPosition(target->position + engine::Vec3::UP * bob + positionOffset);
  }
  rotation += rotationSpeed * engine::Time::DeltaTime();
  t->SetLocalEulerAngles(engine::Vector3(0, rotation + rotationOffset, 0));
}

void VisualSphereGarageController::OnDisable() { tweenMove.Kill(); }

void VisualSphereGarageController::MoveTo(const engine::Vector3& offset, float duration,
                                          engine::EaseType ease, std::function<void()> onComplete) {
  OnMoveComplete = std::move(onComplete);
  Move(engine::Vec3::ZERO, offset, duration, ease, true);
}

void VisualSphereGarageController::MoveFrom(const engine::Vector3& offset, float duration,
                                            engine::EaseType ease,
                                            std::function<void()> onComplete) {
  OnMoveComplete = std::move(onComplete);
  Move(offset, engine::Vec3::ZERO, duration, ease, false);
}

void VisualSphereGarageController::Move(const engine::Vector3& from, const engine::Vector3& to,
                                        float duration, engine::EaseType ease, bool park) {
  tweenMoveFrom = from;
  tweenMoveTo = to;
  tweenMove.Kill();
  tweenMove = engine::Tweens::To([] { return 0.0f; },
                                 [this](float v) {
                                   // An ease that overshoots is cut off at the ends. Moving from 0
                                   // to 4 on one axis, v = 0.25 gives 1 and v = 1.1 still gives 4.
                                   const float t = engine::Mathf::Clamp01(v);
                                   positionOffset = tweenMoveFrom * (1 - t) + tweenMoveTo * t;
                                 },
                                 1.0f, duration)
                  .SetEase(ease)
                  .SetTarget(this)
                  .OnComplete([this, park] {
                    // The callback may prepare this view anew; keep what parking needs first.
                    const engine::Ref<VisualSphereView> moved = view;
                    SphereManager* pool = sphereManager;
                    // A copy, because the callback may start another move and so replace
                    // OnMoveComplete while it is running.
                    const std::function<void()> done = OnMoveComplete;
                    if (done) done();
                    if (park && pool && moved) pool->ReleaseSphereView(moved.Get());
                  });
}

}  // namespace game
