/*
 * Plays a particle burst at the source's position and switches the object off when no particle is
 * left. Show prepares the system if needed, then leaves the ending to a routine that polls the
 * particle count frame by frame.
 */
#include "src/ui/UIConfettiParticles.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/ui/CoinParticles.h"

namespace game {

// Copies only the source; initialized stays false, so the copy looks up its own particle system.
UIConfettiParticles::UIConfettiParticles(const UIConfettiParticles& other)
    : engine::Component(other), source(other.source) {}

engine::RectTransform* UIConfettiParticles::rectTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  return _rectTransform.Get();
}

void UIConfettiParticles::Awake() { Init(); }

void UIConfettiParticles::Init() {
  // A failed lookup leaves the flag false, so a later call tries again and logs again.
  if (initialized) return;
  particleSystem = GetComponent<engine::ParticleSystem>();
  if (!particleSystem) {
    engine::Log::Error("[UIConfettiParticles] " + GetGameObject()->GetName() +
                       " has no particle system: it shows nothing");
    return;
  }
  initialized = true;
}

engine::Vector3 UIConfettiParticles::GetWorldPos(const engine::RectTransform& rect) {
  return CoinParticles::GetWorldPos(rect);
}

void UIConfettiParticles::Show(engine::RectTransform* newSource) {
  source = newSource;
  Show();
}

void UIConfettiParticles::Show() {
  // A burst that has never been on (templates keep it off) takes its system now.
  Init();
  if (!source || !initialized) return;
  GetGameObject()->SetActive(true);
  GetTransform()->SetPosition(GetWorldPos(*source));
  particleSystem->Play();
  // A repeated Show replaces the older wait, which could otherwise switch the object off during
  // the new burst.
  StopRoutine(updateParticlesCo);
  updateParticlesCo = StartRoutine(WaitForTheLastPiece());
}

void UIConfettiParticles::Hide(bool) {
  // The waiting routine keeps running and still switches the object off afterwards.
  if (particleSystem) particleSystem->Stop();
}

engine::Routine UIConfettiParticles::WaitForTheLastPiece() {
  // The burst has pieces in the air only after the system's first simulation.
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  while (particleSystem && particleSystem->GetParticleCount() > 0) co_await engine::NextFrame();
  co_await engine::NextFrame();
  GetGameObject()->SetActive(false);
}

}  // namespace game
