#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineState.h"

namespace engine {

struct TimeState;

// Runs the started routines in the frame loop's routine phases. A routine that suspends during a
// phase is never resumed in that same phase.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeState& time);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait. Returns an empty handle when it finished
  // without waiting.
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(Component* owner);
  void StopEverything();
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const;

  // Frame phase: next-frame, timed and conditional waits. Then the fixed-step and end-of-frame
  // phases for their own waits.
  void RunFramePhase();
  void RunFixedPhase();
  void RunEndOfFramePhase();
  // Frees the frames of finished and stopped routines that are not running.
  void Compact();

  // Called by the waits while a routine suspends.
  void Suspend(RoutineState& state, RoutineWait wait, double seconds = 0);

 private:
  void RunPhase(bool (*ready)(const RoutineState&, const TimeState&));
  void Resume(RoutineState& state);
  void Kill(RoutineState& state);
  RoutineState* FindState(uint64_t id) const;

  const TimeState& time;
  std::vector<std::unique_ptr<RoutineState>> routines;
  uint64_t nextId = 1;
  uint64_t phaseCounter = 0;
};

}  // namespace engine
