// The window's pacer on a clock of our own: how long it waits after each present.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/render/FramePacer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

// 60 frames a second.
constexpr Clock::duration FRAME = std::chrono::nanoseconds(1'000'000'000LL / 60);

// Each frame's work starts when the last wait ended and takes `work`; the pacer then says how
// long to wait before the next frame starts.
TEST(FramePacerTest, LateFramesPresentAtOnceAndTheScheduleGoesOnFromThere) {
  struct Case {
    Clock::duration work;
    Clock::duration wait;
  };
  const Case cases[] = {
      {10ms, FRAME - 10ms},  // on time: waits out its slot
      {20ms, 0ms},           // late: no wait, and the next slot counts from this present
      {40ms, 0ms},           // more than a whole frame late: still no wait
      {10ms, FRAME - 10ms},  // the schedule is steady again at once
      {16ms, FRAME - 16ms}, {FRAME, 0ms},  // exactly on its slot
      {1ms, FRAME - 1ms},
  };
  FramePacer pacer;
  Clock::time_point now{};
  ASSERT_EQ(pacer.WaitAfter(now, FRAME), Clock::duration::zero()) << "the first present";
  int frame = 0;
  for (const Case& c : cases) {
    now += c.work;
    Clock::duration wait = pacer.WaitAfter(now, FRAME);
    EXPECT_EQ(wait, c.wait) << "frame " << frame << " of "
                            << std::chrono::duration<double, std::milli>(c.work).count() << " ms";
    now += wait;
    ++frame;
  }
}

// Frames that keep to their slots present one frame apart however their work varies.
TEST(FramePacerTest, OnTimeFramesPresentOneFrameApart) {
  FramePacer pacer;
  Clock::time_point now{};
  pacer.WaitAfter(now, FRAME);
  const Clock::time_point first = now;
  const Clock::duration works[] = {1ms, 15ms, 8ms, 3ms, 12ms};
  for (Clock::duration work : works) {
    now += work;
    now += pacer.WaitAfter(now, FRAME);
  }
  EXPECT_EQ(now - first, FRAME * 5);
}

}  // namespace
}  // namespace engine
