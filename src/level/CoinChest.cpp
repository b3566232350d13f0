/*
 * Drives a chest's lid and its two particle effects. Open sets the animator's flag at once and
 * leaves the effects to a delayed sequence, while Close cancels that sequence before undoing both.
 */
#include "src/level/CoinChest.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::ParticleSystem>& particles) {
  engine::ParticleSystem* system = particles.Get();
  if (!system) return;
  // The object was made inactive by Hide, so it is woken before playing.
  system->GetGameObject()->SetActive(true);
  system->Play();
}

void Hide(const engine::Ref<engine::ParticleSystem>& particles) {
  engine::ParticleSystem* system = particles.Get();
  if (!system) return;
  system->Stop();
  system->GetGameObject()->SetActive(false);
}

}  // namespace

void CoinChest::SetOpen(bool state) {
  if (engine::Animator* animator = chestAnimator.Get()) animator->SetBool(IS_OPEN, state);
}

void CoinChest::Open() {
  StopTween();
  SetOpen(true);
  tween = engine::Tweens::CreateSequence();
  tween.AppendInterval(PARTICLES_DELAY);
  tween.AppendCallback([this] {
    Show(shineParticles);
    Show(coinParticles);
  });
  // Dies with the chest, so no step reaches a destroyed one.
  tween.SetLink(GetGameObject());
  tween.Play();
}

void CoinChest::Close() {
  StopTween();
  SetOpen(false);
  Hide(shineParticles);
  Hide(coinParticles);
}

// Also run on disable, so effects still waiting out their 0.1 s do not start afterwards.
void CoinChest::StopTween() {
  if (tween.IsActive()) tween.Kill();
  tween = engine::Sequence();
}

}  // namespace game
