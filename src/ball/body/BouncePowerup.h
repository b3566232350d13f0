#pragma once

#include <memory>
#include <string_view>

#include "engine/resources/PhysicsMaterial.h"
#include "src/ball/body/PowerupBehaviour.h"

namespace game {

// Makes the ball's collider fully bouncy for a while.
class BouncePowerup : public PowerupBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "BouncePowerup";

  float oldBounceValue = 0;
  float bounciness = 1;
  // The collider's own copy while active, so other colliders sharing the material are untouched.
  std::shared_ptr<engine::PhysicsMaterial> physicsMaterial;

  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace game
