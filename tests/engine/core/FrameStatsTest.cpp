// The run's frame statistics from frames of known length.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/FrameStats.h"

namespace engine {
namespace {

// 100 frames of 1 to 100 ms of wall time, half that of processor time: nearest-rank
// percentiles land on known frames, and only frames past 16.7 ms (and 700 ms) count as slow
// (and frozen).
TEST(FrameStatsTest, PercentilesAndSlowFramesOfKnownFrames) {
  FrameStats stats;
  // Added out of order: the percentiles must not depend on it.
  for (int i = 100; i >= 1; --i) stats.Add(i, i * 0.5, i);
  stats.Add(800, 100, 800);
  FrameStats::Summary s = stats.Summarize();
  EXPECT_EQ(s.frames, 101);
  EXPECT_DOUBLE_EQ(s.wallMs.median, 51);
  EXPECT_DOUBLE_EQ(s.wallMs.p95, 96);
  EXPECT_DOUBLE_EQ(s.wallMs.p99, 100);
  EXPECT_DOUBLE_EQ(s.wallMs.max, 800);
  EXPECT_DOUBLE_EQ(s.cpuMs.median, 25.5);
  EXPECT_DOUBLE_EQ(s.cpuMs.p99, 50);
  EXPECT_EQ(s.slow, 100 - 16 + 1);  // 17 ms and up, and the frozen one
  EXPECT_EQ(s.frozen, 1);
  EXPECT_DOUBLE_EQ(s.wallSeconds, (5050 + 800) / 1000.0);
}

TEST(FrameStatsTest, NoFramesSummarizeToZeros) {
  FrameStats stats;
  FrameStats::Summary s = stats.Summarize();
  EXPECT_EQ(s.frames, 0);
  EXPECT_EQ(s.wallMs.max, 0);
  EXPECT_EQ(stats.RecentFramesPerSecond(), 0);
  EXPECT_EQ(stats.RecentCpuMs(), 0);
}

// The overlay's figures follow the last second only.
TEST(FrameStatsTest, RecentFiguresCoverTheLastSecond) {
  FrameStats stats;
  for (int i = 0; i < 30; ++i) stats.Add(30, 20, 100);         // ten a second before
  for (int i = 0; i < 120; ++i) stats.Add(5, 4, 1000.0 / 60);  // then 60 a second
  EXPECT_NEAR(stats.RecentFramesPerSecond(), 60, 0.5);
  EXPECT_NEAR(stats.RecentCpuMs(), 4, 1e-6);
}

// Timed frames: the first only starts the count, and a pacer's wait is not the frame's work.
TEST(FrameStatsTest, TimedFramesLeaveOutTheFirstAndThePacersWait) {
  using namespace std::chrono_literals;
  FrameStats stats;
  for (int i = 0; i < 3; ++i) {
    stats.BeginFrame();
    std::this_thread::sleep_for(20ms);
    stats.EndFrame(20ms);
  }
  FrameStats::Summary s = stats.Summarize();
  EXPECT_EQ(s.frames, 2);
  EXPECT_LT(s.wallMs.max, 15) << "the wait is taken out";
  EXPECT_LT(s.cpuMs.max, 15) << "sleeping takes no processor time";
  EXPECT_GE(s.wallSeconds, 0.04);
}

}  // namespace
}  // namespace engine
