#pragma once

#include "engine/core/FrameClock.h"

namespace engine {

// Every frame lasts exactly the same step (1/60 s by default): headless runs and tests repeat
// bit for bit.
class DeterministicFrameClock final : public FrameClock {
 public:
  explicit DeterministicFrameClock(double stepSeconds = 1.0 / 60.0) : step(stepSeconds) {}
  double NextFrameDelta() override { return step; }
  void SetStep(double stepSeconds) { step = stepSeconds; }
  double Step() const { return step; }

 private:
  double step;
};

}  // namespace engine
