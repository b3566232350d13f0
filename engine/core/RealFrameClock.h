#pragma once

#include <chrono>

#include "engine/core/FrameClock.h"

namespace engine {

// Wall time between frames, for play in a window.
class RealFrameClock final : public FrameClock {
 public:
  double NextFrameDelta() override;

 private:
  std::chrono::steady_clock::time_point last{};
  bool started = false;
};

}  // namespace engine
