/*
 * Runs a looping tween sequence that drives position, scale and alpha through three setters.
 * OnEnable records the rest position the first time and starts the loop, and OnDisable kills it.
 * Each pass ends by hiding the sparkle and drawing a new random value; the start delay is worked
 * out in StartAnimation alone, so that new value alters the sway and not the timing.
 */
#include "src/ui/PlusParticle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"

namespace game {

// Copies the settings only. The sequence, the cached references and `initialized` keep their
// defaults, so the copy finds its own image and rest position when enabled.
PlusParticle::PlusParticle(const PlusParticle& other)
    : engine::Component(other),
      targetOffset(other.targetOffset),
      cycleDuration(other.cycleDuration),
      delay(other.delay),
      speed(other.speed) {}

engine::RectTransform* PlusParticle::rectTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  return _rectTransform.Get();
}

void PlusParticle::OnEnable() {
  Init();
  StartAnimation();
}

void PlusParticle::OnDisable() { StopAnimation(); }

void PlusParticle::Init() {
  // The rest position is read once: a later enable can find the sparkle part way up, and reading
  // it again would make the path creep.
  if (initialized) return;
  initialized = true;
  image = GetComponent<engine::Image>();
  if (rectTransform()) posStart = rectTransform()->GetAnchoredPosition();
}

float PlusParticle::RiseDuration() const {
  if (speed <= 0 || targetOffset.y <= 0) return 0;
  // With the default values this is min(3, 100 / 100), a rise of 1 second.
  return std::min(cycleDuration, targetOffset.y / speed);
}

void PlusParticle::ResetAnimation() {
  SetPosition(0);
  SetScale(0);
  SetAlpha(0);
  rand = engine::Random::Value();
}

void PlusParticle::StopAnimation() {
  sequence.Kill();
  sequence = engine::Sequence();
}

void PlusParticle::StartAnimation() {
  StopAnimation();
  ResetAnimation();
  const float d = RiseDuration();
  if (d <= 0) {
    // A sparkle that cannot rise stays hidden rather than flashing in place.
    engine::Log::Warning("[PlusParticle] " + GetGameObject()->GetName() +
                         ": no upward offset or speed; it stays hidden");
    return;
  }
  // A rand of 0.75 adds 0.1 to the default delay of 0.2, so the rise starts at 0.3 seconds.
  const float s = std::clamp(delay + (rand - 0.5f) * 2 * START_SPREAD, 0.0f, d);
  auto tween = [this](float from, float to, float seconds, void (PlusParticle::*setter)(float)) {
    return engine::Tweens::To([from] { return from; },
                              [this, setter](const float& v) { (this->*setter)(v); }, to, seconds);
  };
  sequence = engine::Tweens::CreateSequence();
  sequence.SetLink(GetGameObject());
  // Append continues from the end, while Insert takes a time from the start of the sequence. With
  // s = 0.2 and d = 1 the rise spans 0.2 to 1.2, the fade-out starts at 1.0 and the shrinking runs
  // from 0.4 to 1.2.
  sequence.AppendInterval(s);
  sequence.Append(tween(0, 1, d, &PlusParticle::SetPosition));
  sequence.Insert(s, tween(0, 1, FADE, &PlusParticle::SetAlpha).SetEase(engine::EaseType::InSine));
  sequence.Insert(s + d - FADE,
                  tween(1, 0, FADE, &PlusParticle::SetAlpha).SetEase(engine::EaseType::OutSine));
  sequence.Insert(s, tween(0.8f, 1, 0.3f, &PlusParticle::SetScale));
  sequence.Insert(s + FADE, tween(1, 0.5f, std::max(d - FADE, 0.0f), &PlusParticle::SetScale));
  sequence.AppendCallback([this] { ResetAnimation(); });
  sequence.SetLoops(-1, engine::LoopType::Restart);
}

void PlusParticle::SetPosition(float value) {
  engine::RectTransform* rect = rectTransform();
  if (!rect) return;
  // The random phase keeps sparkles that were enabled together from swaying in step.
  const float phase = engine::Time::GameTime() + rand * std::numbers::pi_v<float>;
  rect->SetAnchoredPosition(posStart + targetOffset * std::clamp(value, 0.0f, 1.0f) +
                            engine::Vector2(SWAY * std::sin(SWAY_RATE * phase), 0));
}

void PlusParticle::SetScale(float value) { GetTransform()->SetLocalScale(engine::Vector3(value)); }

void PlusParticle::SetAlpha(float value) {
  if (!image) return;
  engine::Color color = image->GetColor();
  color.a = value;
  image->SetColor(color);
}

}  // namespace game
