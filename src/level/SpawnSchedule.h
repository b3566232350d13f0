#pragma once

#include <cstdint>

namespace game {

// The timing both spawners keep, one record for one rule. A time t + d is due when
// now - t - d >= -half a fixed step, so each spawn lands on the physics step nearest its moment.
// Once the start delay has run out the first spawn is due at once (unless its jitter pushes it
// later) and each further one an interval plus its own jitter after the previous slot; at most
// one spawn comes per step, so a schedule that fell behind catches up one step at a time.
struct SpawnSchedule {
  bool isActive = false;
  double startTime = 0;
  // The start delay has passed.
  bool running = false;
  // The slot of the last spawn (the first slot is one interval before the delay ran out) and the
  // wait from it to the next spawn.
  double lastIntervalTime = 0;
  double nextDuration = 0;

  // Level reset: no spawning until the next start.
  void Reset() { isActive = false; }
  // Level start at game time now: the delay counts from here.
  void Start(double now);
  // One physics step at game time now; true when a spawn is due in it.
  bool Step(double now, float fixedStep, float delay, float interval, float intervalVariation);

  // 0 without variation, else uniform in [-variation, +variation] from the global generator.
  static float Jitter(float intervalVariation);
  static bool Due(double now, double since, double duration, float fixedStep);
};

// What every spawner has emitted over the process: the run report's "spawned".
class SpawnedObjects {
 public:
  SpawnedObjects() = delete;
  static uint64_t Count();
  static void Add();
};

}  // namespace game
