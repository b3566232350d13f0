#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A timeline of tweens and callbacks, played as one tween. The children are positioned from the
// sequence's own time, in start order going forwards and in reverse going backwards, so a tween
// that starts after another on the same value reads that one's end as its start. A callback runs
// when the playhead passes its time, with every child already shown as at that time.
class SequenceCore final : public TweenCore {
 public:
  SequenceCore() = default;
  ~SequenceCore() override;

  // Each returns false, with an error line, when the element cannot be added: the sequence has
  // started or is nested already, or the tween has started, is killed or is in a sequence.
  bool Append(const std::shared_ptr<TweenCore>& tween);
  bool Join(const std::shared_ptr<TweenCore>& tween);
  bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
  bool AppendInterval(double seconds);
  bool PrependInterval(double seconds);
  bool AppendCallback(std::function<void()> callback);
  bool InsertCallback(double at, std::function<void()> callback);

  void Release() override;

 private:
  struct Child {
    double start = 0;
    double length = 0;  // the child's whole timeline, delay included
    std::shared_ptr<TweenCore> tween;
  };
  struct Callback {
    double time = 0;
    std::function<void()> function;
  };

  bool Editable() const;
  bool Place(double at, const std::shared_ptr<TweenCore>& tween);
  // Fixes the order of the timeline; no more changes after this.
  void Lock();
  void Render(const LoopCursor& from, const LoopCursor& to, bool fire) override;
  void OnKilled(bool fireCallbacks) override;
  double TimelineAt(const LoopCursor& cursor) const { return duration * EasedFraction(cursor); }
  // Plays the timeline from one time to another, running the callbacks passed on the way. Each
  // of these returns false when a callback moved or killed the sequence (stamp s is stale).
  bool Sweep(double from, double to, uint32_t s);
  bool MoveChildren(double to, bool forward, bool fire, uint32_t s);
  bool ResetChildren(uint32_t s);

  std::vector<Child> children;
  std::vector<Callback> callbacks;
  double lastStart = 0;  // where the last appended or inserted tween starts, for Join
  double playhead = 0;
  // Nothing of this run was played yet: callbacks at time 0 are still to come.
  bool atBeginning = true;
  bool locked = false;
};

}  // namespace engine::detail
