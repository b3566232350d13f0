/*
 * Runs pooled objects through Init once, then repeated rounds of Spawn and Die. A falling object
 * first slides from spawnPosition to finalPosition as a kinematic, clipped body; OnSpawnFinish
 * then hands it to physics. LateUpdate measures the drop below spawnPosition, shrinks the object
 * as it falls and ends its life past fallDistance, which returns it to its pool.
 */
#include "src/level/SpawnerObject.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ForceMode.h"
#include "engine/tween/Tweens.h"

namespace game {

// Only a living object dies here, so one already returned is not released to the pool twice.
void SpawnerObject::OnLevelReset() {
  if (isAlive) Die();
}

void SpawnerObject::OnLevelPause(bool state) {
  if (state) {
    Freeze();
  } else {
    Unfreeze();
  }
}

void SpawnerObject::OnDestroy() {
  OnDie();
  LevelPart::OnDestroy();
}

float SpawnerObject::Drop() const { return spawnPosition.y - GetTransform()->GetPosition().y; }

void SpawnerObject::LateUpdate() {
  if (isAlive && Drop() > fallDistance) Die();
}

void SpawnerObject::Init(std::shared_ptr<SpawnerObjectPool> ownPool) {
  pool = std::move(ownPool);
  renderer = GetGameObject()->GetComponentInChildren<engine::Renderer>(true);
  rigidbody = GetGameObject()->GetComponent<engine::Rigidbody>();
  if (engine::Rigidbody* body = rigidbody.Get()) {
    body->SetDrag(DRAG);
    body->SetAngularDrag(DRAG);
    body->SetIsKinematic(true);
  }
}

void SpawnerObject::Spawn() {
  isAlive = true;
  engine::Transform* own = transform();
  own->SetLocalScale({1, 1, 1});
  own->SetLocalRotation(spawnRotation);
  own->SetPosition(spawnPosition);
  if (engine::Rigidbody* body = rigidbody.Get()) {
    // Placed and stopped before activation, so a reused object does not carry over the speed it
    // died with.
    body->SetPosition(spawnPosition);
    body->SetRotation(own->GetRotation());
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
  GetGameObject()->SetActive(true);
}

void SpawnerObject::Die() {
  isAlive = false;
  OnDie();
  // Deactivated before the release, so the pool receives an object that is already dead and
  // inactive.
  GetGameObject()->SetActive(false);
  if (pool) pool->ReleaseObject(this);
}

void SpawnerFallingObject::Init(std::shared_ptr<SpawnerObjectPool> ownPool) {
  SpawnerObject::Init(std::move(ownPool));
  if (SoundEmitter* emitter = soundEmitter.Get()) emitter->Init(true, false);
}

void SpawnerFallingObject::Spawn() {
  SpawnerObject::Spawn();
  SetClipActive(true);
  // Kinematic during the slide, so gravity and contacts do not compete with the tween for the
  // position.
  if (engine::Rigidbody* body = rigidbody.Get()) body->SetIsKinematic(true);
  spawnTween.Kill();
  transitionValue = 0;
  // A portal without depth has nothing to pass through.
  if (spawnDuration > 0) {
    spawnTween =
        engine::Tweens::To([this] { return transitionValue; },
                           [this](float value) { SetTransitionValue(value); }, 1.0f, spawnDuration)
            .From(0.0f)
            .SetEase(engine::EaseType::InSine)
            .SetLink(GetGameObject())
            .OnComplete([this] { OnSpawnFinish(); });
  } else {
    SetTransitionValue(1);
    OnSpawnFinish();
  }
  initialScale = transform()->GetLocalScale();
}

void SpawnerFallingObject::SetTransitionValue(float value) {
  transitionValue = std::clamp(value, 0.0f, 1.0f);
  const engine::Vector3 position =
      spawnPosition + (finalPosition - spawnPosition) * transitionValue;
  // Setting the transform teleports the body with it.
  transform()->SetPosition(position);
}

void SpawnerFallingObject::OnSpawnFinish() {
  spawnTween = {};
  if (engine::Rigidbody* body = rigidbody.Get()) {
    // Must come before the push, since a kinematic body ignores forces. The push is the slide's
    // average velocity: 2 m in 0.5 s gives 4 m/s, whatever the mass.
    body->SetIsKinematic(false);
    if (spawnDuration > 0) {
      body->AddForce((finalPosition - spawnPosition) / spawnDuration,
                     engine::ForceMode::VelocityChange);
    }
  }
  SetClipActive(false);
}

void SpawnerFallingObject::LateUpdate() {
  SpawnerObject::LateUpdate();
  // The base call may just have killed the object and handed it to the pool.
  if (!isAlive) return;
  const float drop = Drop();
  if (drop <= SHRINK_FROM) return;
  // Falls from 1 at SHRINK_FROM to 0 at fallDistance: if these were 10 and 20, a drop of 15 would
  // give half size. Deeper drops have already died above.
  const float share = (fallDistance - drop) / (fallDistance - SHRINK_FROM);
  transform()->SetLocalScale(initialScale * share);
}

void SpawnerFallingObject::OnDie() { spawnTween.Kill(); }

void SpawnerFallingObject::ApplyClip(bool state, const std::vector<engine::Material*>& materials) {
  // Shadows are off while the clip plane is active and come back with the whole object.
  if (engine::Renderer* own = renderer.Get()) own->castShadows = !state;
  const engine::Vector4 plane = state ? clipPlane : engine::Vector4(0, 0, 0, 0);
  for (engine::Material* material : materials) {
    if (!material) continue;
    material->SetVector("_ClipPlane", plane);
    material->SetInt("_Clip", state ? 1 : 0);
  }
}

}  // namespace game
