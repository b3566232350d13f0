/*
 * Adds size, weight and a single clipped material to the falling object's life cycle, calling the
 * base step first each time.
 */
#include "src/level/SpawnerBall.h"

#include <numbers>
#include <utility>

#include "engine/core/Transform.h"

namespace game {

// Size 1 gives radius 0.5 and a mass of 4/3 × π × 0.125 × 8, about 4.19.
float SpawnerBall::Mass(float size) {
  const float radius = size / 2;
  return 4.0f / 3.0f * std::numbers::pi_v<float> * radius * radius * radius * density;
}

void SpawnerBall::Init(std::shared_ptr<SpawnerObjectPool> ownPool) {
  SpawnerFallingObject::Init(std::move(ownPool));
  transform()->SetLocalScale({size, size, size});
  if (engine::Rigidbody* body = rigidbody.Get()) {
    body->SetMass(Mass(size));
    body->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
    // The emitter read the body before it had its weight; impacts are loud by mass.
    if (SoundEmitter* emitter = soundEmitter.Get()) emitter->mass = body->GetMass();
  }
  material = renderer ? renderer->GetMaterial(0) : nullptr;
}

void SpawnerBall::Spawn() {
  SpawnerFallingObject::Spawn();
  // The base Spawn has just reset the scale to 1 and recorded that, so both are set again; the
  // shrinking in LateUpdate starts from initialScale.
  transform()->SetLocalScale({size, size, size});
  initialScale = transform()->GetLocalScale();
}

void SpawnerBall::SetClipActive(bool state) {
  SpawnerFallingObject::SetClipActive(state);
  ApplyClip(state, {material});
}

}  // namespace game
