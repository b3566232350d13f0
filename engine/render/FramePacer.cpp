#include "engine/render/FramePacer.h"

namespace engine {

FramePacer::Clock::duration FramePacer::WaitAfter(Clock::time_point now, Clock::duration frame) {
  // The slot is when this frame should have presented; the first frame has none to keep.
  if (!started || now >= slot) {
    started = true;
    slot = now + frame;
    return Clock::duration::zero();
  }
  Clock::duration wait = slot - now;
  slot += frame;
  return wait;
}

}  // namespace engine
