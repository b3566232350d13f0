#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace game::reward_count_up {

// One step of a reward window's count-up from `from` to `to` at progress v: the label shows the
// amount taken to the nearest integer (halves to even); a change in its number of digits lays
// the label's row out at once (`digits` keeps the count shown); a coin sound is raised whenever
// the progress has grown by more than a tenth since the last one (`soundValue`). Returns the
// amount shown.
int Step(engine::Label* label, int from, int to, float v, int& digits, float& soundValue);

// A reward window's running count-up. The window keeps the amount it counts from (its stored
// reward, which the count-up never changes) and passes it to every step.
struct CountUp {
  int to = 0;
  int digits = 0;
  float soundValue = 0;
  engine::Tween tween;

  // Restarts the count-up from `from` to `target`: a linear tween of `duration` game seconds,
  // tied to `link`, calls `step` with the progress 0..1 every frame.
  void Start(int from, int target, float duration, engine::GameObject* link,
             std::function<void(float)> step);
  int Step(engine::Label* label, int from, float v) {
    return reward_count_up::Step(label, from, to, v, digits, soundValue);
  }
  void Stop();
};

}  // namespace game::reward_count_up
