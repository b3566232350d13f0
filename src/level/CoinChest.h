#pragma once

#include <string_view>
#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/json/Field.h"
#include "engine/tween/Sequence.h"

namespace game {

// The animated chest of coins, at the end of a hardcore detour and on finish gates. Opening
// raises the lid at once (the animator's bool "IsOpen") and lets shine and coins out a moment
// later, when the lid is up; closing drops the lid and puts both effects away at once, so a
// close within that moment keeps them off.
class CoinChest : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "CoinChest";
  static constexpr std::string_view IS_OPEN = "IsOpen";
  static constexpr float PARTICLES_DELAY = 0.1f;

  engine::Ref<engine::Animator> chestAnimator;
  engine::Ref<engine::ParticleSystem> shineParticles;
  engine::Ref<engine::ParticleSystem> coinParticles;
  // The running opening.
  engine::Sequence tween;

  // Starts over from the lid when already opening.
  void Open();
  void Close();
  void StopTween();
  void OnDisable() override { StopTween(); }

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("chestAnimator", &CoinChest::chestAnimator),
                           engine::Field("shineParticles", &CoinChest::shineParticles),
                           engine::Field("coinParticles", &CoinChest::coinParticles));
  }

 private:
  void SetOpen(bool state);
};

}  // namespace game
