/*
 * Drives two nozzles and a gauge through optional references, skipping the ones that are not set.
 */
#include "src/ball/views/JetpackPresenter.h"

#include <algorithm>

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace game {

void JetpackPresenter::Awake() {
  for (engine::ParticleSystem* nozzle : {particlesL.Get(), particlesR.Get()}) {
    if (nozzle) nozzle->Stop();
  }
}

void JetpackPresenter::ShowParticles(bool show) {
  for (engine::ParticleSystem* nozzle : {particlesL.Get(), particlesR.Get()}) {
    if (!nozzle) continue;
    if (show) {
      nozzle->Play();
    } else {
      nozzle->Stop();
    }
  }
}

void JetpackPresenter::UpdateGauge(float percent) {
  // A charge of 1.2 fills the gauge just as 1 does, and -0.1 empties it.
  if (engine::Image* fill = gauge.Get()) fill->SetFillAmount(std::clamp(percent, 0.0f, 1.0f));
}

}  // namespace game
