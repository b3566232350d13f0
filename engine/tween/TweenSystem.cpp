#include "engine/tween/TweenSystem.h"

#include "engine/tween/TweenCore.h"

namespace engine {

TweenSystem::TweenSystem(Engine&) {}

TweenSystem::~TweenSystem() {
  for (const auto& tween : tweens) {
    // The scene is gone by now: no callback may run into it.
    tween->Kill(false);
    tween->Release();
  }
}

void TweenSystem::Add(std::shared_ptr<detail::TweenCore> tween) {
  tweens.push_back(std::move(tween));
}

void TweenSystem::OnAnimate(float deltaTime, float unscaledDeltaTime) {
  // Tweens created by callbacks during this pass wait for the next frame. Entries are only
  // appended until the pass ends, so the index stays valid.
  const size_t count = tweens.size();
  for (size_t i = 0; i < count; ++i) {
    detail::TweenCore& tween = *tweens[i];
    if (tween.killed || tween.nested) continue;
    if (!tween.TargetAlive()) {
      tween.Kill();
      continue;
    }
    const float delta = (tween.unscaled ? unscaledDeltaTime : deltaTime) * tween.timeScale;
    if (tween.playing && delta > 0) tween.Advance(delta);
  }
  size_t kept = 0;
  for (auto& tween : tweens) {
    if (tween->killed) {
      tween->Release();
    } else if (!tween->nested) {
      tweens[kept++] = std::move(tween);
    }
  }
  tweens.resize(kept);
}

int TweenSystem::Kill(const Object* object, bool complete) {
  int killed = 0;
  const size_t count = tweens.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy: a callback may add tweens and move the vector.
    std::shared_ptr<detail::TweenCore> tween = tweens[i];
    if (tween->killed || tween->nested || !tween->HasTarget(object)) continue;
    if (complete) tween->CompleteNow();
    tween->Kill();
    ++killed;
  }
  return killed;
}

int TweenSystem::KillAll() {
  int killed = 0;
  const size_t count = tweens.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<detail::TweenCore> tween = tweens[i];
    if (tween->killed || tween->nested) continue;
    tween->Kill();
    ++killed;
  }
  return killed;
}

int TweenSystem::Count() const {
  int alive = 0;
  for (const auto& tween : tweens) {
    if (!tween->killed && !tween->nested && tween->TargetAlive()) ++alive;
  }
  return alive;
}

}  // namespace engine
