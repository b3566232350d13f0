/*
 * Flies a pooled projectile between two portals. Init measures the flight once, as a direction and
 * squared distances from the spawn, and Shot places the body there and launches it. FixedUpdate
 * then holds its velocity and line, while Update compares the squared distance flown with Init's
 * marks to switch the clipping and finally call Die. Init must come before Shot, which relies on
 * its direction and material list, and isAlive gates both per-frame methods.
 */
#include "src/level/SpawnerProjectile.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace game {

engine::Transform* SpawnerProjectile::Spawner() const { return GetTransform()->GetParent(); }

void SpawnerProjectile::OnLevelReset() {
  // One already waiting in the pool is not alive, so it is not released a second time.
  if (isAlive) Die();
}

void SpawnerProjectile::OnDestroy() {
  isAlive = false;
  LevelPart::OnDestroy();
}

void SpawnerProjectile::Init(std::shared_ptr<SpawnerProjectilePool> ownPool) {
  pool = std::move(ownPool);
  const engine::Vector3 flight = finalPosition - spawnPosition;
  totalDistanceSqr = glm::dot(flight, flight);
  const float length = std::sqrt(totalDistanceSqr);
  // A length near zero would make the division blow up, so coinciding portals get no direction.
  direction = length > MIN_DIRECTION_LENGTH ? flight / length : engine::Vector3(0, 0, 0);
  clipDistanceStartSqr = size * size;
  // Where the centre is one size short of the end. For size 1 and a 10 m flight the squared marks
  // are 1 (start), 81 (end) and 100 (total).
  const engine::Vector3 clipEnd = finalPosition - size * direction - spawnPosition;
  clipDistanceEndSqr = glm::dot(clipEnd, clipEnd);
  materials = renderer ? renderer->GetMaterials() : std::vector<engine::Material*>{};
  engine::Transform* own = transform();
  own->SetLocalScale({size, size, size});
  own->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  own->SetPosition(spawnPosition);
  SetClipActive(true, clipPlaneStart);
  if (SoundEmitter* emitter = soundEmitter.Get()) emitter->Init(true, false);
}

void SpawnerProjectile::Shot(float shotSpeed) {
  speed = shotSpeed;
  engine::Transform* own = transform();
  own->SetLocalScale({size, size, size});
  own->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  own->SetPosition(spawnPosition);
  if (engine::Rigidbody* body = rigidbody.Get()) {
    body->SetPosition(spawnPosition);
    // The local rotation is identity, so the body gets the world rotation inherited from the
    // spawner.
    body->SetRotation(own->GetRotation());
    body->SetVelocity(speed * direction);
    body->SetAngularVelocity(own->Forward() * engine::Random::Range(MIN_SPIN, MAX_SPIN));
  }
  isAlive = true;
  GetGameObject()->SetActive(true);
  SetClipActive(true, clipPlaneStart);
}

void SpawnerProjectile::FixedUpdate() {
  if (!isAlive) return;
  engine::Rigidbody* body = rigidbody.Get();
  if (!body) return;
  body->SetVelocity(speed * direction);
  engine::Transform* spawner = Spawner();
  if (!spawner) return;
  const engine::Vector3 local = spawner->InverseTransformPoint(body->GetPosition());
  if (std::abs(local.x) > AXIS_TOLERANCE || std::abs(local.y) > AXIS_TOLERANCE) {
    // Keeping local z corrects only the sideways drift and leaves the progress along the flight as
    // it was.
    body->MovePosition(spawner->TransformPoint({0, 0, local.z}));
  }
}

void SpawnerProjectile::Update() {
  if (!isAlive) return;
  const engine::Vector3 travelled = transform()->GetPosition() - spawnPosition;
  currentDistanceSqr = glm::dot(travelled, travelled);
  // Materials are written only when clipping switches. With marks 1, 81 and 100, the start plane
  // cuts until 1 m, nothing cuts between 1 m and 9 m, and the end plane cuts from there until the
  // projectile dies past 10 m.
  if (!clipActive) {
    if (currentDistanceSqr < clipDistanceStartSqr) {
      SetClipActive(true, clipPlaneStart);
    } else if (currentDistanceSqr > clipDistanceEndSqr) {
      SetClipActive(true, clipPlaneEnd);
    }
  } else if (currentDistanceSqr > clipDistanceStartSqr && currentDistanceSqr < clipDistanceEndSqr) {
    SetClipActive(false, engine::Vector4(0, 0, 0, 0));
  }
  if (currentDistanceSqr > totalDistanceSqr) Die();
}

void SpawnerProjectile::SetClipActive(bool state, const engine::Vector4& plane) {
  clipActive = state;
  if (engine::Renderer* own = renderer.Get()) own->castShadows = !state;
  for (engine::Material* material : materials) {
    if (!material) continue;
    material->SetVector("_ClipPlane", plane);
    material->SetInt("_Clip", state ? 1 : 0);
  }
}

void SpawnerProjectile::Die() {
  isAlive = false;
  GetGameObject()->SetActive(false);
  if (pool) pool->ReleaseObject(this);
}

}  // namespace game
