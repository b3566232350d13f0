// Sequences: placement, callbacks, loops, nesting and rewinding.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using testing::At;
using testing::TweenFixture;

// Builds timelines of tweens, intervals and callbacks, steps the engine frame by frame and
// compares the animated floats with values worked out from At(frame). To makes a tween over a
// test's own float, and FrameAt turns a time on the timeline into the frame on which an event is
// due. Thirty frames make 0.5 s, which is where the frame counts in the tests come from. The
// tweens hold their floats by reference, so a float has to stay alive while frames still run.
class SequenceTest : public TweenFixture {
 protected:
  Tween To(float& value, float end, float duration) {
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
  }
  // The first frame whose time reaches seconds.
  static int FrameAt(double seconds) {
    // Counts up from frame 0, so a time of 0 gives 0 and a time between two frames gives the later
    // one: 0.26 s lies between frames 15 and 16 and gives 16.
    int frame = 0;
    while (At(frame) < seconds) ++frame;
    return frame;
  }
};

// A reward pop on 0.333 s beats: grow with a fade-in, overshoot the scale, then rise, with a sound
// cue on the second beat and a done cue at the end.
TEST_F(SequenceTest, AppendJoinAndInsertOnRewardBeats) {
  // Doubles made from float literals keep the float rounding of the durations given to the
  // sequence, so both sides are judged against the same times.
  const double beat = 0.333f;
  const double third = 0.666f;
  float scale = 0;
  float alpha = 0;
  float rise = 0;
  std::vector<int> cues;
  int frame = 0;
  // The scale tweens fill 0 to 0.333 s and 0.333 to 0.666 s, with alpha beside the first. Insert
  // places rise at 0.666 s and stretches the timeline to 0.999 s, so the callback appended last
  // lands there and not at 0.666 s.
  Tweens::CreateSequence()
      .Append(To(scale, 1, 0.333f))
      .Join(To(alpha, 1, 0.333f))
      .Append(To(scale, 1.2f, 0.333f))  // starts from the end of the first scale tween
      .Insert(0.666f, To(rise, 10, 0.333f))
      .InsertCallback(0.333f, [&] { cues.push_back(frame); })
      .AppendCallback([&] { cues.push_back(frame); });
  const int end = FrameAt(third + beat);
  // Counts with the outer frame because the callbacks capture it. The three extra frames check
  // that the values hold after the end.
  for (frame = 1; frame <= end + 3; ++frame) {
    engine.RunFrame();
    const double t = At(frame);
    // The second scale tween covers only the 0.2 from 1 to 1.2. At frame 30, t is 0.5 and the
    // result is 1 + 0.2 * 0.167 / 0.333, about 1.1.
    const double expectedScale = t < beat ? t / beat : 1 + 0.2 * std::min(1.0, (t - beat) / beat);
    ASSERT_NEAR(scale, expectedScale, 1e-5) << "frame " << frame;
    ASSERT_NEAR(alpha, std::min(1.0, t / beat), 1e-5) << "frame " << frame;
    // rise spans ten units, so its tolerance is ten times that of the values around 1.
    ASSERT_NEAR(rise, t < third ? 0 : 10 * std::min(1.0, (t - third) / beat), 1e-4)
        << "frame " << frame;
  }
  // The cues fall on frames 20 and 60, the first frames at or past 0.333 s and 0.999 s.
  EXPECT_EQ(cues, (std::vector<int>{FrameAt(beat), end}));
  // The ends are exact.
  EXPECT_EQ(scale, 1.2f);
  EXPECT_EQ(alpha, 1.0f);
  EXPECT_EQ(rise, 10.0f);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(SequenceTest, CallbacksSeeTheTimelineAtTheirOwnTime) {
  float value = 0;
  std::vector<std::pair<int, float>> seen;  // frame, value seen
  int frame = 0;
  auto note = [&] { seen.emplace_back(frame, value); };
  // The callbacks are added out of time order, 0.26 s before 0, yet must run in the order of their
  // times.
  Sequence sequence = Tweens::CreateSequence();
  sequence.Append(To(value, 1, 0.5f))
      .InsertCallback(0.26f, note)
      .InsertCallback(0, note)
      .AppendCallback(note);
  for (frame = 1; frame <= 35; ++frame) engine.RunFrame();
  // Stops the test here on a wrong count, since the checks below index into seen.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], std::make_pair(1, 0.0f));
  // Due on frame 16, when the tween itself has reached 0.533. The callback must see 0.52, the
  // value at exactly 0.26 s.
  EXPECT_EQ(seen[1].first, FrameAt(0.26f));
  EXPECT_NEAR(seen[1].second, 0.26f / 0.5, 1e-6);  // not the frame's later value
  EXPECT_EQ(seen[2], std::make_pair(30, 1.0f));
}

TEST_F(SequenceTest, PausedBuildRewindPlayRewindKeepsTheStartValues) {
  float x = 0;
  float y = 0;
  Sequence sequence = Tweens::CreateSequence();
  sequence.Pause();
  sequence.Append(To(x, 5, 0.25f)).Append(To(x, 8, 0.25f)).Join(To(y, 3, 0.25f));
  // Without this the sequence would be killed on completing, and the later Rewind and Play would
  // have nothing to act on.
  sequence.SetAutoKill(false);
  // Rewinding before anything has played must leave x and y as they are.
  sequence.Rewind();
  Frames(3);  // paused: nothing inside moves on its own
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);

  for (int pass = 0; pass < 3; ++pass) {
    // Needed in each pass, because Rewind leaves the sequence paused.
    sequence.Play();
    Frames(22);
    // Frame 22 is at 0.367 s, inside the second half: x is 5 + 3 * 0.467 = 6.4 and y is 1.4.
    EXPECT_NEAR(x, 5 + 3 * (At(22) - 0.25) / 0.25, 1e-5) << pass;
    EXPECT_NEAR(y, 3 * (At(22) - 0.25) / 0.25, 1e-5) << pass;
    Frames(10);
    EXPECT_EQ(x, 8.0f) << pass;
    EXPECT_EQ(y, 3.0f) << pass;
    EXPECT_TRUE(sequence.IsComplete());
    sequence.Rewind();
    // Two tweens write x, so the rewind has to end at the start of the first, 0, and not at 5,
    // where the second began.
    EXPECT_EQ(x, 0.0f) << pass;
    EXPECT_EQ(y, 0.0f) << pass;
  }
  // Rewinding half way through as well.
  sequence.Play();
  // Stops at 0.333 s, with the first x tween finished and the second still under way beside y.
  Frames(20);
  sequence.Rewind();
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
}

TEST_F(SequenceTest, NestedSequencesAndRestartLoops) {
  float x = 0;
  float y = 0;
  int innerCompletions = 0;
  int outerSteps = 0;
  Sequence inner = Tweens::CreateSequence();
  inner.Append(To(x, 1, 0.25f)).Append(To(x, 2, 0.25f));
  inner.OnComplete([&] { ++innerCompletions; });
  Sequence outer = Tweens::CreateSequence();
  // One pass is 0.1 + 0.5 + 0.25 = 0.85 s. The inner sequence runs from 0.1 to 0.6 s and y from
  // 0.6 s on.
  outer.AppendInterval(0.1f).Append(inner).Append(To(y, 1, 0.25f));
  outer.SetLoops(2).OnStepComplete([&] { ++outerSteps; });
  EXPECT_FLOAT_EQ(outer.Duration(false), 0.85f);

  auto expectedX = [](double t) {
    // fmod folds the second loop onto the first. The end is pinned to 0.85 because fmod would turn
    // 1.7 into 0, while the values must rest at the end of the last loop. For t = 1.0 the folded
    // time is 0.15 and x is 0.2.
    t = t >= 1.7 ? 0.85 : std::fmod(t, 0.85);
    return t < 0.1 ? 0 : t < 0.35 ? (t - 0.1) / 0.25 : std::min(2.0, 1 + (t - 0.35) / 0.25);
  };
  auto expectedY = [](double t) {
    t = t >= 1.7 ? 0.85 : std::fmod(t, 0.85);
    return t < 0.6 ? 0 : std::min(1.0, (t - 0.6) / 0.25);
  };
  const int end = FrameAt(1.7f);
  for (int frame = 1; frame <= end; ++frame) {
    engine.RunFrame();
    ASSERT_NEAR(x, expectedX(At(frame)), 1e-5) << "frame " << frame;
    ASSERT_NEAR(y, expectedY(At(frame)), 1e-5) << "frame " << frame;
  }
  // The inner sequence completes once in each outer loop, so its callback has to be ready to run
  // again after the restart.
  EXPECT_EQ(innerCompletions, 2);
  EXPECT_EQ(outerSteps, 2);
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FALSE(inner.IsActive());  // killed with the sequence that held it
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackAndPassesCallbacksBothWays) {
  float x = 0;
  std::vector<int> passes;
  int frame = 0;
  Sequence sequence = Tweens::CreateSequence();
  sequence.Append(To(x, 1, 0.25f)).Append(To(x, 3, 0.25f)).InsertCallback(0.1f, [&] {
    passes.push_back(frame);
  });
  sequence.SetLoops(2, LoopType::Yoyo);
  // The value on the way out. On the way back the test feeds it 1 - t, as both passes together
  // take 1 s: t = 0.6 gives forward(0.4) = 2.2.
  auto forward = [](double t) {
    return t < 0.25 ? t / 0.25 : std::min(3.0, 1 + 2 * (t - 0.25) / 0.25);
  };
  for (frame = 1; frame <= 62; ++frame) {
    engine.RunFrame();
    const double t = At(frame);
    const double expected = t >= 1 ? 0 : t < 0.5 ? forward(t) : forward(1 - t);
    ASSERT_NEAR(x, expected, 1e-5) << "frame " << frame;
  }
  // The callback at 0.1 s is met again on the return, 0.1 s before the end of the second pass.
  EXPECT_EQ(passes, (std::vector<int>{FrameAt(0.1f), FrameAt(1 - 0.1f)}));
}

TEST_F(SequenceTest, EaseOfTheSequenceWarpsItsTimeline) {
  float x = 0;
  float y = 0;
  Sequence sequence = Tweens::CreateSequence();
  sequence.Append(To(x, 1, 0.25f)).Append(To(y, 1, 0.25f));
  sequence.SetEase(EaseType::InQuad);
  for (int frame = 1; frame <= 30; ++frame) {
    engine.RunFrame();
    const double f = std::min(1.0, At(frame) / 0.5);
    // The ease bends the time of the whole timeline, and the tweens inside stay linear in that
    // bent time. At frame 15, f is 0.5 and the timeline stands at 0.125 s, so x is 0.5; at frame
    // 24 it stands at 0.32 s, so y is 0.28.
    const double timeline = 0.5 * f * f;
    ASSERT_NEAR(x, std::min(1.0, timeline / 0.25), 1e-5) << "frame " << frame;
    ASSERT_NEAR(y, std::clamp((timeline - 0.25) / 0.25, 0.0, 1.0), 1e-5) << "frame " << frame;
  }
}

TEST_F(SequenceTest, CallbackAtTheStartRunsEveryLoop) {
  int calls = 0;
  Sequence sequence = Tweens::CreateSequence();
  sequence.InsertCallback(0, [&] { ++calls; }).AppendInterval(0.25f).SetLoops(3);
  Frames(1);
  EXPECT_EQ(calls, 1);
  // The three loops end after 0.75 s, or 45 frames, so this runs well past them and would show a
  // fourth call at the end.
  Frames(60);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, DelayAndPrependedInterval) {
  float x = 0;
  float y = 0;
  Sequence sequence = Tweens::CreateSequence();
  // PrependInterval moves both tweens already placed from 0 to 0.1 s. The delay comes before the
  // timeline and is left out of Duration, so the values start to move at 0.2 + 0.1 = 0.3 s.
  sequence.Append(To(x, 1, 0.25f)).Join(To(y, 1, 0.25f)).PrependInterval(0.1f).SetDelay(0.2f);
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.35f);
  for (int frame = 1; frame <= 40; ++frame) {
    engine.RunFrame();
    const double expected = std::clamp((At(frame) - 0.3) / 0.25, 0.0, 1.0);
    ASSERT_NEAR(x, expected, 1e-5) << "frame " << frame;
    ASSERT_NEAR(y, expected, 1e-5) << "frame " << frame;
  }
}

TEST_F(SequenceTest, TweensInsideAreDrivenOnlyByTheSequence) {
  float x = 0;
  std::vector<std::string> events;
  Tween child = To(x, 1, 0.25f)
                    .OnStart([&] { events.push_back("start"); })
                    .OnComplete([&] { events.push_back("complete"); })
                    .OnKill([&] { events.push_back("kill"); });
  Sequence sequence = Tweens::CreateSequence();
  // The trailing interval keeps the sequence alive after the child completes, so the child can be
  // looked at in that state.
  sequence.Append(child).AppendInterval(0.25f);
  EXPECT_EQ(Tweens::Count(), 1);  // the sequence, not what it holds
  {
    LogCapture log;
    child.Pause();
    child.Complete();
    child.Kill();
    // One warning for each refused call. The child must go on unharmed, which the checks below
    // rely on.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
  }
  Frames(10);
  EXPECT_TRUE(child.IsActive());
  EXPECT_TRUE(child.IsPlaying());
  sequence.Pause();
  // A held child has no play state of its own to show: it follows the sequence.
  EXPECT_FALSE(child.IsPlaying());
  sequence.Play();
  // Brings the total to 15 frames, exactly the child's 0.25 s.
  Frames(5);
  EXPECT_EQ(x, 1.0f);
  EXPECT_TRUE(child.IsActive());  // completed, but kept by the sequence
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
  sequence.Kill();
  EXPECT_FALSE(child.IsActive());
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(SequenceTest, RefusedAdditions) {
  float x = 0;
  Tween running = To(x, 1, 1);
  // Starts the first tween, which is what makes it unfit for adding.
  Frames(1);
  Sequence sequence = Tweens::CreateSequence();
  Sequence other = Tweens::CreateSequence();
  Tween fresh = To(x, 2, 0.25f);
  LogCapture log;
  sequence.Append(running);   // already started
  sequence.Append(sequence);  // itself
  sequence.Append(fresh);
  other.Append(fresh);  // already in a sequence
  // Accepted without an error. It is what makes the next line a cycle, since other now holds
  // sequence.
  other.Append(sequence);
  sequence.Append(other);  // would contain itself
  EXPECT_EQ(log.Count(LogLevel::Error), 4u);
  // Refused additions leave the lengths alone: sequence holds just fresh, and other holds just
  // sequence.
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.25f);
  EXPECT_FLOAT_EQ(other.Duration(), 0.25f);
  Frames(1);
  // Drops the four earlier errors, which could otherwise satisfy the check below.
  log.Clear();
  Tween late = To(x, 3, 0.25f);
  other.Append(late);  // other has started
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Sequence]"));
  // A refused tween is left running on its own.
  EXPECT_TRUE(running.IsActive());
}

TEST_F(SequenceTest, DestroyedTargetInsideASequence) {
  GameObject* box = GameObject::Create("box");
  float x = 0;
  Sequence sequence = Tweens::CreateSequence();
  Tween move = Tweens::MoveX(box->GetTransform(), 5, 0.25f);
  sequence.Append(move).Append(To(x, 1, 0.25f));
  // Stops in the middle of the move, so the object goes while its tween is the one being played.
  Frames(5);
  DestroyImmediate(box);
  Frames(30);
  EXPECT_FALSE(move.IsActive());
  // Losing one tween must not stop the rest: the sequence plays on to x and then ends as usual.
  EXPECT_EQ(x, 1.0f);
  EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace engine
