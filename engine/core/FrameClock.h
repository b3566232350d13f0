#pragma once

namespace engine {

// Where the frame loop takes each frame's length from.
class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Seconds since the previous frame (0 for the first one).
  virtual double NextFrameDelta() = 0;
};

}  // namespace engine
