/*
 * Weighs the box by its size and clips all its renderer's materials, leaving movement and scale to
 * the base class.
 */
#include "src/level/SpawnerBox.h"

#include <sstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void SpawnerBox::Init(std::shared_ptr<SpawnerObjectPool> ownPool) {
  SpawnerFallingObject::Init(std::move(ownPool));
  transform()->SetLocalScale({1, 1, 1});
  if (engine::Rigidbody* body = rigidbody.Get()) {
    const float mass = Mass(size);
    // A size of 1 × 2 × 1 weighs 6. A zero side or a negative product must not reach the body, so
    // its existing mass stays.
    if (mass > 0) {
      body->SetMass(mass);
    } else {
      std::ostringstream text;
      text << "[SpawnerBox] " << GetGameObject()->GetName() << ": a box of size (" << size.x << ", "
           << size.y << ", " << size.z << ") weighs nothing; it keeps the mass " << body->GetMass();
      engine::Log::Warning(text.str());
    }
    body->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
    // The emitter read the body before it had its weight; impacts are loud by mass.
    if (SoundEmitter* emitter = soundEmitter.Get()) emitter->mass = body->GetMass();
  }
  // Without a renderer the list is empty, and SetClipActive then touches no material.
  materials = renderer ? renderer->GetMaterials() : std::vector<engine::Material*>{};
}

void SpawnerBox::SetClipActive(bool state) {
  SpawnerFallingObject::SetClipActive(state);
  ApplyClip(state, materials);
}

}  // namespace game
