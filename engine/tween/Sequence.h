#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
class SequenceCore;
}

// A tween made of other tweens and callbacks on one timeline (create with
// Tweens::CreateSequence). Build it before it starts: once it has started, or has been placed in
// another sequence, additions are refused with an error. A tween placed in a sequence must not
// have started yet; from then on the sequence alone drives it (it ignores its own play state,
// time scale and auto-kill) and each pass of the sequence over it runs its callbacks. The
// sequence's duration is fixed by what it holds when it is built, so set a tween's delay and
// loops before placing it; endless tweens play one loop inside a sequence.
//
// Rewinding puts every tween that has started back to its start values, last first, so a
// sequence built paused, rewound, played and rewound again shows its start values each time.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

  // At the current end of the sequence.
  Sequence Append(const Tween& tween);
  // At the start of the previously appended or inserted tween (0 when there is none).
  Sequence Join(const Tween& tween);
  Sequence Insert(float atSeconds, const Tween& tween);
  Sequence AppendInterval(float seconds);
  // Moves everything already placed later by seconds.
  Sequence PrependInterval(float seconds);
  // Runs when the playhead passes the time, in either direction (yoyo loops pass twice).
  Sequence AppendCallback(std::function<void()> callback);
  Sequence InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  detail::SequenceCore* LiveSequence() const;
};

}  // namespace engine
