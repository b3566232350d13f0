#pragma once

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Frame times of a run, for the report and the developer overlay: each frame's wall time (its
// work, without the pacer's wait) and the main thread's processor time.
class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;

  // A frame is slow past one frame at 60 a second, frozen past what a player takes for a hang.
  static constexpr double SLOW_MS = 16.7;
  static constexpr double FROZEN_MS = 700;

  struct Percentiles {
    double median = 0;
    double p95 = 0;
    double p99 = 0;
    double max = 0;
  };
  struct Summary {
    int64_t frames = 0;
    Percentiles wallMs;
    Percentiles cpuMs;
    int64_t slow = 0;
    int64_t frozen = 0;
    // From the end of the first frame, which is not counted, to the end of the last; waits
    // included.
    double wallSeconds = 0;
  };

  // Around each frame. The first frame (start-up's own) only starts the count.
  void BeginFrame();
  // `waited`: what a pacer slept inside the frame.
  void EndFrame(Clock::duration waited);
  // Adds one frame's times directly; `intervalMs` is the time since the previous frame ended.
  void Add(double wallMs, double cpuMs, double intervalMs);

  // Nearest-rank percentiles over the frames counted.
  Summary Summarize() const;
  // Over about the last second: frames a second and the mean processor time of a frame.
  double RecentFramesPerSecond() const;
  double RecentCpuMs() const;

  // Processor time of the calling thread in milliseconds, from some fixed point.
  static double ThreadCpuMs();

 private:
  std::vector<float> wall;
  std::vector<float> cpu;
  double intervalsMs = 0;
  int64_t slow = 0;
  int64_t frozen = 0;
  // The last second's frames as (interval, cpu), oldest first.
  std::vector<std::pair<float, float>> recent;
  double recentMs = 0;

  bool first = true;
  Clock::time_point frameStart{};
  Clock::time_point lastEnd{};
  double cpuStart = 0;
};

}  // namespace engine
