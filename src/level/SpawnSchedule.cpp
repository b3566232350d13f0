/*
 * Keeps spawn times on a grid of slots that advances by whole intervals, with jitter added only to
 * the wait, so neither lateness nor jitter accumulates.
 */
#include "src/level/SpawnSchedule.h"

#include "engine/math/Random.h"
#include "src/foundation/Single.h"

namespace game {
namespace {

struct SpawnedState {
  uint64_t count = 0;
};

}  // namespace

void SpawnSchedule::Start(double now) {
  isActive = true;
  startTime = now;
  running = false;
}

bool SpawnSchedule::Step(double now, float fixedStep, float delay, float interval,
                         float intervalVariation) {
  if (!isActive) return false;
  if (!running) {
    if (!Due(now, startTime, delay, fixedStep)) return false;
    running = true;
    // If the delay ends at 10 with interval 2 and no variation, the slot is 8 and the wait 0, so a
    // spawn is due now; the slot then becomes 10 and the next spawn is due at 12.
    lastIntervalTime = now - interval;
    nextDuration = Jitter(intervalVariation);
  }
  if (!Due(now, lastIntervalTime, nextDuration, fixedStep)) return false;
  lastIntervalTime += interval;
  nextDuration = interval + Jitter(intervalVariation);
  return true;
}

float SpawnSchedule::Jitter(float intervalVariation) {
  if (intervalVariation <= 0) return 0;
  return engine::Random::Range(0.0f, 2 * intervalVariation) - intervalVariation;
}

bool SpawnSchedule::Due(double now, double since, double duration, float fixedStep) {
  return now - since - duration >= -0.5 * fixedStep;
}

uint64_t SpawnedObjects::Count() { return Single<SpawnedState>::State().count; }

void SpawnedObjects::Add() { ++Single<SpawnedState>::State().count; }

}  // namespace game
