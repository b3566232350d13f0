/*
 * Steps coroutines through the phases of the frame loop. Start takes over a coroutine's handle and
 * resumes it; a wait reaches the scheduler through the state pointer in the promise and records
 * what it waits for, and a later phase resumes the innermost coroutine of the chain once that wait
 * is met. Stopping or finishing only marks the state dead. Compact later destroys the coroutine
 * frames, so their locals live until then.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentAccess.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

bool FrameReady(const RoutineState& s, const TimeState& time) {
  switch (s.wait) {
    case RoutineWait::NextFrame:
      return true;
    case RoutineWait::Seconds:
      // A time that falls short of resumeAt by no more than the tolerance counts as reached, so a
      // small rounding error does not cost an extra frame.
      return time.time + TimeState::TOLERANCE >= s.resumeAt;
    case RoutineWait::SecondsRealtime:
      return time.realtime + TimeState::TOLERANCE >= s.resumeAt;
    case RoutineWait::Until:
      // An empty function never satisfies this wait, so the routine stays suspended until it is
      // stopped; in the While case below, an empty function ends the wait.
      return s.condition && s.condition();
    case RoutineWait::While:
      return !s.condition || !s.condition();
    default:
      return false;
  }
}

bool FixedReady(const RoutineState& s, const TimeState&) {
  return s.wait == RoutineWait::FixedUpdate;
}

bool EndOfFrameReady(const RoutineState& s, const TimeState&) {
  return s.wait == RoutineWait::EndOfFrame;
}

}  // namespace

RoutineScheduler::RoutineScheduler(const TimeState& t) : time(t) {}

RoutineScheduler::~RoutineScheduler() {
  // Compact keeps live routines, so they must be marked dead first.
  StopEverything();
  Compact();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.Valid()) return {};
  auto state = std::make_unique<RoutineState>();
  state->id = nextId++;
  state->scheduler = this;
  state->owner = owner;
  // Release empties the Routine, whose destructor would otherwise destroy the frame when Start
  // returns.
  Routine::Handle handle = routine.Release();
  // Must be set before the first resume, since the waits find the scheduler through the promise's
  // state.
  handle.promise().state = state.get();
  state->root = handle;
  state->current = handle;
  // The state is a heap object of its own, so this pointer stays valid when routines started
  // inside Resume make the vector reallocate.
  RoutineState* raw = state.get();
  routines.push_back(std::move(state));
  if (owner) ComponentAccess::AddRoutine(*owner, 1);
  Resume(*raw);
  return raw->dead ? RoutineHandle{} : RoutineHandle{raw->id};
}

void RoutineScheduler::Suspend(RoutineState& state, RoutineWait wait, double seconds) {
  state.wait = wait;
  // A routine that suspends in phase 5 stores 5; RunPhase skips it while 5 >= phase and first
  // considers it in phase 6.
  state.suspendedPhase = phaseCounter;
  if (wait == RoutineWait::Seconds) state.resumeAt = time.CurrentTime() + seconds;
  if (wait == RoutineWait::SecondsRealtime) state.resumeAt = time.realtime + seconds;
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.wait = RoutineWait::None;
  // Keeps RunPhase from re-entering this coroutine and Compact from destroying its frame while it
  // executes, even if it stops itself.
  state.running = true;
  state.current.resume();
  state.running = false;
  // By now the coroutine has either recorded a new wait or, at the end of the outermost routine,
  // Done. Only the latter or a failure ends it here.
  if (state.wait == RoutineWait::Done || state.failed) Kill(state);
}

void RoutineScheduler::Kill(RoutineState& state) {
  // A routine may stop itself and then run to its end, which brings it here twice; the owner's
  // count must drop only once.
  if (state.dead) return;
  state.dead = true;
  if (state.owner) ComponentAccess::AddRoutine(*state.owner, -1);
}

void RoutineScheduler::RunPhase(bool (*ready)(const RoutineState&, const TimeState&)) {
  const uint64_t phase = ++phaseCounter;
  // Index loop: routines started while this phase runs are appended and, having suspended in
  // this phase, are skipped.
  for (size_t i = 0; i < routines.size(); ++i) {
    RoutineState& state = *routines[i];
    if (state.dead || state.running || state.suspendedPhase >= phase) continue;
    if (!ready(state, time)) continue;
    Resume(state);
  }
}

void RoutineScheduler::RunFramePhase() { RunPhase(&FrameReady); }
void RoutineScheduler::RunFixedPhase() { RunPhase(&FixedReady); }
void RoutineScheduler::RunEndOfFramePhase() { RunPhase(&EndOfFrameReady); }

RoutineState* RoutineScheduler::FindState(uint64_t id) const {
  for (const auto& state : routines) {
    if (state->id == id) return state->dead ? nullptr : state.get();
  }
  return nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (RoutineState* state = FindState(handle.id)) Kill(*state);
}

void RoutineScheduler::StopAll(Component* owner) {
  if (!owner || ComponentAccess::RoutineCount(*owner) == 0) return;
  for (const auto& state : routines) {
    if (state->owner == owner) Kill(*state);
  }
}

void RoutineScheduler::StopEverything() {
  for (const auto& state : routines) Kill(*state);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return handle.Valid() && FindState(handle.id) != nullptr;
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(
      std::count_if(routines.begin(), routines.end(), [](const auto& s) { return !s->dead; }));
}

void RoutineScheduler::Compact() {
  // Destroying a frame runs destructors that may stop other routines: collect first.
  std::vector<std::unique_ptr<RoutineState>> finished;
  // A dead routine that is still running stays for a later Compact. The stable partition keeps the
  // remaining routines in start order, which is the order phases resume them in.
  auto keep = std::stable_partition(routines.begin(), routines.end(),
                                    [](const auto& s) { return !s->dead || s->running; });
  for (auto it = keep; it != routines.end(); ++it) finished.push_back(std::move(*it));
  routines.erase(keep, routines.end());
  for (auto& state : finished) {
    // Destroying the root is enough: a nested Routine is an object inside the awaiting frame, and
    // its destructor destroys the nested frame in turn.
    if (state->root) state->root.destroy();
  }
}

// Routine and the waits.

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle) handle.destroy();
    handle = other.handle;
    other.handle = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle) handle.destroy();
}

// Links the nested routine into the awaiting chain: both share one state, and current moves to the
// nested one so the next phase resumes it directly. Returning its handle starts it at once, within
// the same Resume.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  RoutineState* state = parent.promise().state;
  handle.promise().state = state;
  handle.promise().parent = parent;
  if (state) state->current = handle;
  return handle;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  // A stopped or failed chain goes no further: the awaiting routine is not resumed.
  bool stopped = promise.state && (promise.state->dead || promise.state->failed);
  // If A awaits B and B ends, current goes back to A and A continues immediately, without waiting
  // for another phase.
  if (promise.parent && !stopped) {
    if (promise.state) promise.state->current = promise.parent;
    return promise.parent;
  }
  if (promise.state) promise.state->wait = RoutineWait::Done;
  // Hands control back to Resume. The finished coroutine stays suspended at its end, so its frame
  // still exists for its owner to destroy.
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrowing gives access to the exception's message. Once this handler returns, the coroutine
    // goes on to its final awaiter, which sees the failed flag and marks the state Done.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("[Routine] stopped by an exception: ") + e.what());
  } catch (...) {
    Log::Error("[Routine] stopped by an unknown exception");
  }
  // A nested routine's failure ends the whole chain, as a routine cannot go on half-done.
  if (state) state->failed = true;
}

namespace {
void SuspendOn(Routine::Handle h, RoutineWait wait, double seconds = 0) {
  RoutineState* state = h.promise().state;
  if (state && state->scheduler) state->scheduler->Suspend(*state, wait, seconds);
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const { SuspendOn(h, RoutineWait::NextFrame); }
void WaitForSeconds::await_suspend(Routine::Handle h) const {
  SuspendOn(h, RoutineWait::Seconds, seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  SuspendOn(h, RoutineWait::SecondsRealtime, seconds);
}
void WaitUntil::await_suspend(Routine::Handle h) {
  // The scheduler sees only the state, so the condition has to move there for FrameReady to call
  // it.
  if (RoutineState* state = h.promise().state) state->condition = std::move(condition);
  SuspendOn(h, RoutineWait::Until);
}
void WaitWhile::await_suspend(Routine::Handle h) {
  if (RoutineState* state = h.promise().state) state->condition = std::move(condition);
  SuspendOn(h, RoutineWait::While);
}
void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
  SuspendOn(h, RoutineWait::FixedUpdate);
}
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
  SuspendOn(h, RoutineWait::EndOfFrame);
}

}  // namespace engine
