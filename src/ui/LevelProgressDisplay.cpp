/*
 * Moves the slider by a share of its remaining gap on each update, so it slows down as it nears
 * the target.
 */
#include "src/ui/LevelProgressDisplay.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace game {

float LevelProgressDisplay::EaseStep(float rate, float dt) {
  // At rate 4 a 0.1 s frame closes 0.4 of the gap; from 0.25 s on the clamp prevents overshoot.
  return std::clamp(rate * dt, 0.0f, 1.0f);
}

void LevelProgressDisplay::SetLabel(const std::string& label, const engine::Color& colour) {
  if (!text) return;
  text->SetText(label);
  text->SetColor(colour);
}

void LevelProgressDisplay::ResetProgress() {
  progress = 0;
  if (slider) slider->SetValueWithoutNotify(0);
}

void LevelProgressDisplay::SetProgress(float value) { progress = value; }

void LevelProgressDisplay::Update() {
  if (!slider) return;
  const float value = slider->GetValue();
  slider->SetValueWithoutNotify(value + (progress - value) *
                                            EaseStep(EASE_RATE, engine::Time::DeltaTime()));
}

}  // namespace game
