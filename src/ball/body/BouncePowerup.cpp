/*
 * Gives the ball's collider a material copy with this powerup's bounce value on activation, and
 * puts the saved value back into that copy on deactivation.
 */
#include "src/ball/body/BouncePowerup.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void BouncePowerup::OnActivate() {
  engine::Collider* collider = GetComponent<engine::Collider>();
  if (!collider) return;
  physicsMaterial = std::make_shared<engine::PhysicsMaterial>(collider->GetMaterial());
  oldBounceValue = physicsMaterial->bounciness;
  physicsMaterial->bounciness = bounciness;
  collider->SetSharedMaterial(physicsMaterial);
}

void BouncePowerup::OnDeactivate() {
  engine::Collider* collider = GetComponent<engine::Collider>();
  // Without a copy there is no saved value to restore.
  if (!collider || !physicsMaterial) return;
  physicsMaterial->bounciness = oldBounceValue;
  // Setting it again makes the physics world read the restored value.
  collider->SetSharedMaterial(physicsMaterial);
}

}  // namespace game
