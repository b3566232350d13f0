#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/json/Field.h"
#include "engine/ui/Image.h"

namespace game {

// The jetpack on a ball view ("Prefabs/Jetpack"): the nozzles' flames and the charge gauge.
class JetpackPresenter : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "JetpackPresenter";

  engine::Ref<engine::Image> gauge;
  engine::Ref<engine::ParticleSystem> particlesL;
  engine::Ref<engine::ParticleSystem> particlesR;

  // Both nozzles start quiet.
  void Awake() override;
  void ShowParticles(bool show);
  // The charge, 0 to 1.
  void UpdateGauge(float percent);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("gauge", &JetpackPresenter::gauge),
                           engine::Field("particlesL", &JetpackPresenter::particlesL),
                           engine::Field("particlesR", &JetpackPresenter::particlesR));
  }
};

}  // namespace game
