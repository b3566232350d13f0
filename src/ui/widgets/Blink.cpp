/*
 * Blinks an image or a label through two helpers shared by both components. Enabling looks up the
 * graphic, shows it and restarts the clock; Update then flips it whenever the interval has passed.
 */
#include "src/ui/widgets/Blink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {
namespace {

template <class Graphic>
void StartBlink(engine::Component& owner, engine::Ref<Graphic>& graphic, float& lastBlinkTime) {
  graphic = owner.GetComponent<Graphic>();
  if (graphic) graphic->SetEnabled(true);
  lastBlinkTime = engine::Time::GameTime();
}

template <class Graphic>
void StepBlink(const engine::Ref<Graphic>& graphic, float interval, float& lastBlinkTime) {
  if (!graphic) return;
  const float now = engine::Time::GameTime();
  if (now < lastBlinkTime + interval) return;
  // Counts from the actual flip: with 0.5 s, a flip at 2.52 puts the next at 3.02 or later, and a
  // long frame gives one flip only.
  lastBlinkTime = now;
  graphic->SetEnabled(!graphic->IsEnabled());
}

}  // namespace

void BlinkImage::OnEnable() { StartBlink(*this, image, lastBlinkTime); }
void BlinkImage::Update() { StepBlink(image, blinkInterval, lastBlinkTime); }

void BlinkText::OnEnable() { StartBlink(*this, target, lastBlinkTime); }
void BlinkText::Update() { StepBlink(target, blinkInterval, lastBlinkTime); }

}  // namespace game
