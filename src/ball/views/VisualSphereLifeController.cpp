/*
 * Swings a ball icon by game time and flies it from where it stands to a point on the screen. The
 * flight takes place in the transition camera's space; when it ends, SetCollected hands the icon
 * to the final camera, and it can also be called alone to skip the flight. The view, the cameras
 * and screenPos have to be set beforehand, since they are read when the flight starts and again
 * when it lands.
 */
#include "src/ball/views/VisualSphereLifeController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "src/ball/views/VisualSphereView.h"

namespace game {

namespace {

using engine::Vector3;

Vector3 Blend(const Vector3& from, const Vector3& to, float t) { return from * (1 - t) + to * t; }

// The point `distance` along the camera's ray through the screen point, in the camera's space.
Vector3 InFrontOf(const engine::Camera& camera, const Vector3& screenPoint, float distance) {
  // The ray is in world space, while the callers set a local position under this same camera.
  const Vector3 world = camera.ScreenPointToRay(screenPoint).GetPoint(distance);
  return camera.GetTransform()->InverseTransformPoint(world);
}

}  // namespace

void VisualSphereLifeController::SetView(VisualSphereView* sphereView) {
  view = sphereView;
  if (sphereView) rotationOffsetY = sphereView->GetRotationOffsetY();
}

void VisualSphereLifeController::Hide() {
  // Stops the flight too, so it does not go on moving a hidden view.
  tweenCollect.Kill();
  if (VisualSphereView* sphereView = view.Get()) sphereView->SetActive(false);
}

float VisualSphereLifeController::SwingYaw(float gameTime) const {
  // The remainder keeps the dividend's sign, so early on later slots wait at the cycle's start.
  const float f = std::fmod(gameTime * rotationSpeed - static_cast<float>(slotIndex) * 30, 360.0f);
  // At the default speed, slot 1 at time 1.75 gives f = 210 - 30 = 180, half the cycle, so yaw 0.
  // The ends -180 and 180 face the same way, which hides the jump when f wraps.
  return engine::Tweens::EasedValue(-180, 180, f / 360, engine::EaseType::InOutQuint);
}

void VisualSphereLifeController::Update() {
  VisualSphereView* sphereView = view.Get();
  if (!sphereView) return;
  sphereView->GetTransform()->SetLocalEulerAngles(
      Vector3(0, SwingYaw(engine::Time::GameTime()) + rotationOffsetY, 0));
}

void VisualSphereLifeController::StartCollectAnimation(std::function<void()> onCollecFinished) {
  OnCollecFinished = std::move(onCollecFinished);
  VisualSphereView* sphereView = view.Get();
  engine::Camera* camera = camTransition.Get();
  if (!sphereView || !camera) return;
  camera->SetEnabled(true);
  sphereView->SetLayer(camera->GetGameObject()->GetLayer());
  engine::Transform* t = sphereView->GetTransform();
  // Keeps the world pose, so the icon does not jump; the start values must be read after this, as
  // they are local to the camera.
  t->SetParent(camera->GetTransform(), true);
  startPos = t->GetLocalPosition();
  startScale = t->GetLocalScale();
  // A world rotation, unlike the two local values above; SetCollectTransition writes it back as
  // one.
  startRot = t->GetRotation();
  finalPos = InFrontOf(*camera, screenPos, CAMERA_DISTANCE);
  finalScale = Vector3(FLIGHT_END_SCALE);
  tweenCollect.Kill();
  tweenCollect =
      engine::Tweens::To([] { return 0.0f; }, [this](float v) { SetCollectTransition(v); }, 1.0f,
                         FLIGHT_SECONDS)
          .SetEase(engine::EaseType::InSine)
          .SetTarget(this)
          .OnComplete([this] { OnCollectCompleted(); });
}

void VisualSphereLifeController::SetCollectTransition(float v) {
  VisualSphereView* sphereView = view.Get();
  if (!sphereView) return;
  const float t = engine::Mathf::Clamp01(v);
  engine::Transform* transform = sphereView->GetTransform();
  transform->SetLocalPosition(Blend(startPos, finalPos, t));
  transform->SetLocalScale(Blend(startScale, finalScale, t));
  transform->SetRotation(engine::Quat::Lerp(startRot, engine::Quat::IDENTITY, t));
}

void VisualSphereLifeController::OnCollectCompleted() {
  if (engine::Camera* camera = camTransition.Get()) camera->SetEnabled(false);
  // Settles the icon before the callback runs, so the callback finds it at rest under the final
  // camera.
  SetCollected();
  if (OnCollecFinished) OnCollecFinished();
}

void VisualSphereLifeController::SetCollected() {
  VisualSphereView* sphereView = view.Get();
  engine::Camera* camera = camFinal.Get();
  if (!sphereView || !camera) return;
  sphereView->SetLayer(camera->GetGameObject()->GetLayer());
  engine::Transform* t = sphereView->GetTransform();
  t->SetParent(camera->GetTransform(), true);
  // Worked out anew, because the same screen point lies elsewhere in the final camera's space.
  finalPos = InFrontOf(*camera, screenPos, CAMERA_DISTANCE);
  finalScale = Vector3(RESTING_SCALE);
  t->SetLocalPosition(finalPos);
  t->SetLocalScale(finalScale);
  t->SetLocalRotation(engine::Quat::IDENTITY);
}

void VisualSphereLifeController::StopAnimations() {
  tweenCollect.Kill();
  tweenCollect = {};
}

void VisualSphereLifeController::OnDisable() { StopAnimations(); }

// The tween's callbacks hold a bare pointer to this controller, so the tween must not outlive it.
void VisualSphereLifeController::OnDestroy() { StopAnimations(); }

}  // namespace game
