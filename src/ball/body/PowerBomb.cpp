/*
 * Moves a bomb through its three states and keeps it on its holder. The setters go through Apply,
 * which changes state, trigger, holder and scale together, and Update then places the bomb from
 * the holder's record.
 */
#include "src/ball/body/PowerBomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "src/ball/body/VantuTarget.h"

namespace game {

namespace {

constexpr float SPIN_DEGREES_PER_SECOND = 90;
constexpr float CARRY_HEIGHT = 0.75f;

}  // namespace

void PowerBomb::Apply(State newState, VantuTarget* holder, bool triggerEnabled, float scale) {
  state = newState;
  if (collider) collider->SetEnabled(triggerEnabled);
  vantuTarget = holder;
  GetTransform()->SetLocalScale({scale, scale, scale});
}

void PowerBomb::SetCollectable() { Apply(State::Collectable, nullptr, true, 0.8f); }

void PowerBomb::SetCollected(VantuTarget* holder) { Apply(State::Collected, holder, false, 0.5f); }

void PowerBomb::SetKilled(VantuTarget* holder) { Apply(State::Kill, holder, false, 1); }

void PowerBomb::Update() {
  if (bomb) {
    engine::Transform* model = bomb->GetTransform();
    // Scaling by the frame time gives one full turn every 4 seconds at any frame rate.
    model->Rotate(model->Forward(), SPIN_DEGREES_PER_SECOND * engine::Time::DeltaTime(),
                  engine::Space::World);
  }
  // A collectable bomb has no holder, so it stays where it lies and only spins.
  if (!vantuTarget) return;
  if (state == State::Collected) {
    GetTransform()->SetPosition(vantuTarget->position + engine::Vector3(0, CARRY_HEIGHT, 0));
  } else if (state == State::Kill) {
    GetTransform()->SetPosition(vantuTarget->position);
  }
}

}  // namespace game
