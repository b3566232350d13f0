#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine::detail {

SequenceCore::~SequenceCore() {
  for (Child& child : children) child.tween->parent = nullptr;
}

bool SequenceCore::Editable() const {
  if (!locked && !started && !killed) return true;
  Log::Error("[Sequence] cannot change a sequence that started, was nested or was killed");
  return false;
}

bool SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!Editable()) return false;
  if (!tween || tween->killed || tween->nested || tween->started || tween->time > 0) {
    Log::Error("[Sequence] only a tween that has not started and is in no sequence can be added");
    return false;
  }
  for (const TweenCore* ancestor = this; ancestor; ancestor = ancestor->parent) {
    if (ancestor == tween.get()) {
      Log::Error("[Sequence] a sequence cannot contain itself");
      return false;
    }
  }
  if (tween->loops < 0) {
    Log::Warning("[Sequence] an endless tween plays one loop inside a sequence");
    tween->loops = 1;
  }
  if (auto* sequence = dynamic_cast<SequenceCore*>(tween.get())) sequence->Lock();
  tween->nested = true;
  tween->parent = this;
  at = std::max(0.0, at);
  children.push_back({at, tween->FullDuration(), tween});
  lastStart = at;
  duration = std::max(duration, at + children.back().length);
  return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
  return Place(duration, tween);
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { return Place(lastStart, tween); }

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  return Place(at, tween);
}

bool SequenceCore::AppendInterval(double seconds) {
  if (!Editable()) return false;
  duration += std::max(0.0, seconds);
  return true;
}

bool SequenceCore::PrependInterval(double seconds) {
  if (!Editable()) return false;
  seconds = std::max(0.0, seconds);
  for (Child& child : children) child.start += seconds;
  for (Callback& callback : callbacks) callback.time += seconds;
  lastStart += seconds;
  duration += seconds;
  return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
  return InsertCallback(duration, std::move(callback));
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  if (!Editable()) return false;
  at = std::max(0.0, at);
  callbacks.push_back({at, std::move(callback)});
  duration = std::max(duration, at);
  return true;
}

void SequenceCore::Lock() {
  if (locked) return;
  locked = true;
  std::stable_sort(children.begin(), children.end(),
                   [](const Child& a, const Child& b) { return a.start < b.start; });
  std::stable_sort(callbacks.begin(), callbacks.end(),
                   [](const Callback& a, const Callback& b) { return a.time < b.time; });
}

void SequenceCore::Render(const LoopCursor& from, const LoopCursor& to, bool fire) {
  Lock();
  const uint32_t s = stamp;
  if (!fire) {
    if (to.loop == 0 && to.position <= 0) {
      atBeginning = true;
      playhead = 0;
      ResetChildren(s);
      return;
    }
    const double target = TimelineAt(to);
    const double previous = playhead;
    playhead = target;
    MoveChildren(target, target >= previous, false, s);
    return;
  }
  // Played moves only go forwards in time, loop by loop; -1 lies before every timeline time.
  double head = atBeginning ? -1.0 : playhead;
  int loop = atBeginning ? 0 : from.loop;
  atBeginning = false;
  for (;; ++loop) {
    const bool last = loop >= to.loop;
    const double target = TimelineAt(last ? to : LoopCursor{loop, duration});
    if (!Sweep(head, target, s) || last) return;
    if (loopType == LoopType::Yoyo) {
      head = target;  // turns round where it is
    } else {
      if (!ResetChildren(s)) return;
      head = -1.0;
    }
  }
}

bool SequenceCore::Sweep(double from, double to, uint32_t s) {
  const bool forward = to >= from;
  const auto pass = [&](Callback& callback) {
    // Never beyond the sweep's end, which a callback within the tolerance may lie past.
    const double at = forward ? std::min(callback.time, to) : std::max(callback.time, to);
    if (!MoveChildren(at, forward, true, s)) return false;
    playhead = at;
    if (callback.function) callback.function();
    return stamp == s;
  };
  // Boundaries within the tolerance count as reached, as they do for the children.
  if (forward) {
    for (Callback& callback : callbacks) {
      if (callback.time <= from + TIME_TOLERANCE) continue;
      if (callback.time > to + TIME_TOLERANCE) break;
      if (!pass(callback)) return false;
    }
  } else {
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) {
      if (it->time >= from - TIME_TOLERANCE) continue;
      if (it->time < to - TIME_TOLERANCE) break;
      if (!pass(*it)) return false;
    }
  }
  if (!MoveChildren(to, forward, true, s)) return false;
  playhead = to;
  return true;
}

bool SequenceCore::MoveChildren(double to, bool forward, bool fire, uint32_t s) {
  const auto move = [&](Child& child) {
    TweenCore& tween = *child.tween;
    double local = to - child.start;
    if (local < 0) {
      if (tween.time <= 0) return true;  // not reached yet, and nothing to undo
      local = 0;
    }
    tween.MoveTo(std::min(local, child.length), fire);
    return stamp == s;
  };
  if (forward) {
    for (Child& child : children) {
      if (!move(child)) return false;
    }
  } else {
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if (!move(*it)) return false;
    }
  }
  return true;
}

bool SequenceCore::ResetChildren(uint32_t s) {
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    it->tween->Reset(false);
    if (stamp != s) return false;
  }
  return true;
}

void SequenceCore::OnKilled(bool fireCallbacks) {
  for (Child& child : children) child.tween->Kill(fireCallbacks);
}

void SequenceCore::Release() {
  for (Child& child : children) {
    child.tween->parent = nullptr;
    child.tween->Release();
  }
  children.clear();
  callbacks.clear();
  TweenCore::Release();
}

}  // namespace engine::detail
