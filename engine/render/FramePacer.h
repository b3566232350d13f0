#pragma once

#include <chrono>

namespace engine {

// Spaces presents one frame length apart. A frame that ends before its slot waits for it; a
// late one presents at once and the schedule goes on from that present, so a slow frame costs
// only its own lateness and is never followed by a whole frame of sleep.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // The time to wait after a present made at `now` for frames of `frame` length.
  Clock::duration WaitAfter(Clock::time_point now, Clock::duration frame);

 private:
  Clock::time_point slot{};
  bool started = false;
};

}  // namespace engine
