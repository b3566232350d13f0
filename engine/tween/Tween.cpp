#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ValueTweenCore.h"

namespace engine {

Tween::Tween(std::shared_ptr<detail::TweenCore> tweenCore) : core(std::move(tweenCore)) {}

detail::TweenCore* Tween::Live() const { return core && !core->killed ? core.get() : nullptr; }

detail::TweenCore* Tween::Controllable(const char* operation) const {
  detail::TweenCore* tween = Live();
  if (tween && tween->nested) {
    Log::Warning(
        Text::Format("[Tween] {0} ignored: the tween is driven by its sequence", operation));
    return nullptr;
  }
  return tween;
}

Tween Tween::SetEase(EaseType ease) {
  if (auto* tween = Live()) {
    tween->ease = ease;
    tween->curve.reset();
  }
  return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) {
  if (auto* tween = Live()) tween->curve = std::make_unique<AnimationCurve>(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) {
  if (auto* tween = Live()) tween->delay = std::max(0.0f, seconds);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
  if (auto* tween = Live()) {
    if (type == LoopType::Incremental && dynamic_cast<detail::SequenceCore*>(tween)) {
      Log::Warning("[Tween] a sequence cannot loop incrementally; it restarts instead");
      type = LoopType::Restart;
    }
    tween->loops = count < 0 ? -1 : std::max(1, count);
    tween->loopType = type;
  }
  return *this;
}

Tween Tween::SetUpdate(bool unscaled) {
  if (auto* tween = Live()) tween->unscaled = unscaled;
  return *this;
}

Tween Tween::SetTimeScale(float scale) {
  if (auto* tween = Live()) tween->timeScale = scale;
  return *this;
}

float Tween::TimeScale() const {
  const auto* tween = Live();
  return tween ? tween->timeScale : 1.0f;
}

Tween Tween::SetTarget(Object* target) {
  if (auto* tween = Live()) tween->SetTarget(target);
  return *this;
}

Tween Tween::SetLink(GameObject* link) {
  if (auto* tween = Live()) tween->SetLink(link);
  return *this;
}

Tween Tween::SetRelative(bool relative) {
  if (auto* tween = Live()) tween->relative = relative;
  return *this;
}

template <class T>
Tween Tween::FromValue(const T& value) {
  if (auto* tween = Live()) {
    auto* valueTween = dynamic_cast<detail::ValueTweenCore<T>*>(tween);
    if (!valueTween) {
      Log::Error("[Tween] From: this tween does not take a value of that type");
    } else if (tween->started) {
      Log::Error("[Tween] From: the tween has already started");
    } else {
      valueTween->SetFrom(value);
    }
  }
  return *this;
}

Tween Tween::From(float value) { return FromValue(value); }
Tween Tween::From(const Vector2& value) { return FromValue(value); }
Tween Tween::From(const Vector3& value) { return FromValue(value); }
Tween Tween::From(const Vector4& value) { return FromValue(value); }
Tween Tween::From(const Color& value) { return FromValue(value); }
Tween Tween::From(const Quaternion& value) { return FromValue(value); }

Tween Tween::SetAutoKill(bool autoKill) {
  if (auto* tween = Live()) tween->autoKill = autoKill;
  return *this;
}

Tween Tween::OnStart(std::function<void()> callback) {
  if (auto* tween = Live()) tween->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) {
  if (auto* tween = Live()) tween->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnStepComplete(std::function<void()> callback) {
  if (auto* tween = Live()) tween->onStepComplete = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
  if (auto* tween = Live()) tween->onComplete = std::move(callback);
  return *this;
}

Tween Tween::OnKill(std::function<void()> callback) {
  if (auto* tween = Live()) tween->onKill = std::move(callback);
  return *this;
}

void Tween::Play() {
  if (auto* tween = Controllable("Play")) {
    if (!tween->complete) tween->playing = true;
  }
}

void Tween::Pause() {
  if (auto* tween = Controllable("Pause")) tween->playing = false;
}

bool Tween::IsPlaying() const {
  const auto* tween = Live();
  return tween && tween->TargetAlive() && tween->IsPlaying();
}

bool Tween::IsActive() const {
  const auto* tween = Live();
  return tween && tween->TargetAlive();
}

bool Tween::IsComplete() const {
  const auto* tween = Live();
  return tween && tween->complete;
}

void Tween::Kill(bool complete) {
  if (auto* tween = Controllable("Kill")) {
    if (complete) tween->CompleteNow();
    tween->Kill();
  }
}

void Tween::Complete() {
  if (auto* tween = Controllable("Complete")) tween->CompleteNow();
}

void Tween::Restart() {
  if (auto* tween = Controllable("Restart")) tween->Reset(true);
}

void Tween::Rewind() {
  if (auto* tween = Controllable("Rewind")) tween->Reset(false);
}

void Tween::Goto(float seconds, bool andPlay) {
  auto* tween = Controllable("Goto");
  if (!tween) return;
  const double time = tween->delay + std::max(0.0f, seconds);
  // Set first: reaching the end pauses, and callbacks on the way may play or pause it.
  tween->playing = andPlay;
  tween->MoveTo(time, time > tween->time);
}

float Tween::Elapsed(bool includeLoops) const {
  const auto* tween = Live();
  if (!tween) return 0;
  const double active = std::max(0.0, tween->time - tween->delay);
  if (includeLoops) return static_cast<float>(active);
  return static_cast<float>(std::clamp(tween->CursorAt(active).position, 0.0, tween->duration));
}

float Tween::Duration(bool includeLoops) const {
  const auto* tween = Live();
  if (!tween) return 0;
  return static_cast<float>(includeLoops ? tween->ActiveDuration() : tween->duration);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
  const auto* tween = Live();
  if (!tween) return 0;
  if (tween->duration <= 0) return tween->complete ? 1.0f : 0.0f;
  const double active = std::max(0.0, tween->time - tween->delay);
  if (includeLoops && tween->EffectiveLoops() >= 0) {
    return static_cast<float>(active / tween->ActiveDuration());
  }
  return static_cast<float>(
      std::clamp(tween->CursorAt(active).position / tween->duration, 0.0, 1.0));
}

int Tween::CompletedLoops() const {
  const auto* tween = Live();
  return tween ? tween->completedLoops : 0;
}

}  // namespace engine
