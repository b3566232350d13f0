/*
 * Measures how long frames take and condenses the samples into percentiles and a rolling
 * one-second view. BeginFrame stores the start marks, EndFrame turns them into three durations,
 * and Add files these in the full history and in the recent window. Both calls must come from the
 * same thread, since the processor clock read here counts the calling thread alone.
 */
#include "engine/core/FrameStats.h"

#include <time.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double RECENT_WINDOW_MS = 1000;

// Takes the values by copy because sorting must not disturb the history. With 10 samples the
// median is rank 5 and p95 is ceil(9.5) = rank 10, the largest. The clamp keeps the rank between 1
// and the sample count.
FrameStats::Percentiles PercentilesOf(std::vector<float> values, bool withMax) {
  FrameStats::Percentiles p;
  if (values.empty()) return p;
  std::sort(values.begin(), values.end());
  auto rank = [&values](double fraction) {
    auto index = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return static_cast<double>(values[std::clamp<size_t>(index, 1, values.size()) - 1]);
  };
  p.median = rank(0.5);
  p.p95 = rank(0.95);
  p.p99 = rank(0.99);
  if (withMax) p.max = values.back();
  return p;
}

double Milliseconds(FrameStats::Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

void FrameStats::BeginFrame() {
  frameStart = Clock::now();
  cpuStart = ThreadCpuMs();
}

void FrameStats::EndFrame(Clock::duration waited) {
  Clock::time_point end = Clock::now();
  double cpuMs = ThreadCpuMs() - cpuStart;
  // The first frame has no earlier end to measure an interval from, so it only sets lastEnd.
  if (first) {
    first = false;
  } else {
    // The wait is taken out of the work time but stays in the interval, so frame rates include
    // pacing.
    Add(std::max(0.0, Milliseconds(end - frameStart - waited)), std::max(0.0, cpuMs),
        Milliseconds(end - lastEnd));
  }
  lastEnd = end;
}

void FrameStats::Add(double wallMs, double cpuMs, double intervalMs) {
  wall.push_back(static_cast<float>(wallMs));
  cpu.push_back(static_cast<float>(cpuMs));
  intervalsMs += intervalMs;
  if (wallMs > SLOW_MS) ++slow;
  if (wallMs > FROZEN_MS) ++frozen;
  recent.emplace_back(static_cast<float>(intervalMs), static_cast<float>(cpuMs));
  recentMs += intervalMs;
  size_t drop = 0;
  // Drops the oldest frames only while the rest still cover the window, and keeps at least one.
  // With 400 ms intervals three frames stay (1200 ms), because dropping one more would leave 800.
  while (recent.size() - drop > 1 && recentMs - recent[drop].first >= RECENT_WINDOW_MS) {
    recentMs -= recent[drop].first;
    ++drop;
  }
  recent.erase(recent.begin(), recent.begin() + static_cast<long>(drop));
}

FrameStats::Summary FrameStats::Summarize() const {
  Summary s;
  s.frames = static_cast<int64_t>(wall.size());
  s.wallMs = PercentilesOf(wall, true);
  s.cpuMs = PercentilesOf(cpu, false);
  s.slow = slow;
  s.frozen = frozen;
  s.wallSeconds = intervalsMs / 1000;
  return s;
}

double FrameStats::RecentFramesPerSecond() const {
  if (recent.empty() || recentMs <= 0) return 0;
  return static_cast<double>(recent.size()) * 1000 / recentMs;
}

double FrameStats::RecentCpuMs() const {
  if (recent.empty()) return 0;
  double sum = 0;
  for (const auto& frame : recent) sum += frame.second;
  return sum / static_cast<double>(recent.size());
}

double FrameStats::ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace engine
