/*
 * Creates, moves and removes the single snow effect registered in Single. Create builds it from
 * the resource or retargets the existing one, LateUpdate keeps moving it, and Destroy drops the
 * registration before the object.
 */
#include "src/level/FXSnowing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"

namespace game {

FXSnowing* FXSnowing::instance() { return Single<FXSnowing>::Get(); }

FXSnowing* FXSnowing::Create(VantuTarget* target, engine::Camera* camera) {
  FXSnowing* snow = instance();
  if (!snow) {
    engine::GameObject* effect = ResourceHandler::InstantiateTemplate(RESOURCE, OBJECT_NAME);
    if (!effect) return nullptr;
    // The template may bring its own component with particles already wired; only what is lacking
    // is filled in.
    snow = effect->GetComponent<FXSnowing>();
    if (!snow) snow = effect->AddComponent<FXSnowing>();
    if (!snow->particles)
      snow->particles = effect->GetComponentInChildren<engine::ParticleSystem>();
    Single<FXSnowing>::Set(snow);
  }
  snow->vantuTarget = target;
  snow->theCamera = camera;
  snow->SetLocation();
  return snow;
}

void FXSnowing::Destroy() {
  FXSnowing* snow = instance();
  if (!snow) return;
  // Forgotten now, so a world switched back in the same frame makes a fresh effect.
  Single<FXSnowing>::Release(snow);
  engine::Destroy(snow->GetGameObject());
}

void FXSnowing::SetLocation() {
  const engine::Camera* camera = theCamera.Get();
  if (!camera) return;
  engine::Vector3 at = camera->GetTransform()->GetPosition();
  if (const VantuTarget* target = vantuTarget.Get()) {
    // With a velocityMagnitude of 8 the lead is heading times 2.
    at = at + target->heading * (target->velocityMagnitude * LEAD_SECONDS);
  }
  at.y -= DROP;
  transform()->SetPosition(at);
}

void FXSnowing::LateUpdate() { SetLocation(); }

// Covers an effect that goes away without a call to Destroy().
void FXSnowing::OnDestroy() { Single<FXSnowing>::Release(this); }

}  // namespace game
