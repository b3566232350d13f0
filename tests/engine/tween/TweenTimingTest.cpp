// When tweens advance and what values they show, frame by frame on the 1/60 s clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/DeterministicFrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using testing::At;
using testing::FRAME;
using testing::TweenFixture;

class TweenTiming : public TweenFixture {};

// Both lambdas hold a reference to the caller's float, so that float must outlive the tween, and a
// test can change it mid-run and have the tween read the new value.
Tween FloatTween(float& value, float end, float duration) {
  return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
}

TEST(TweenKinds, SampledFrameByFrame) {
  // The curve case captures this curve by reference in both its tween and its expected value, so
  // it has to stay in scope until the loop below ends.
  const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  struct Case {
    const char* name;
    std::function<Tween(float& value)> make;   // value is 0 before
    std::function<double(double t)> expected;  // the value t game seconds in
    int frames;
    int completesOn;  // the frame of OnComplete, 0 for none within the frames
  };
  // Completion frames are game seconds times 60: a 0.25 s delay plus 0.5 s is frame 45, and three
  // loops of 0.5 s are frame 90. Each case runs a few frames past that point, to show that the
  // final value holds and OnComplete does not fire twice.
  const Case cases[] = {
      {"linear over 0.5 s", [](float& v) { return FloatTween(v, 1, 0.5f); },
       [](double t) { return std::min(t / 0.5, 1.0); }, 35, 30},
      {"delay, then start", [](float& v) { return FloatTween(v, 2, 0.5f).SetDelay(0.25f); },
       [](double t) { return t < 0.25 ? 0.0 : 2 * std::min((t - 0.25) / 0.5, 1.0); }, 50, 45},
      {"restart loops", [](float& v) { return FloatTween(v, 1, 0.5f).SetLoops(3); },
       [](double t) { return t >= 1.5 ? 1.0 : std::fmod(t, 0.5) / 0.5; }, 95, 90},
      {"yoyo loops", [](float& v) { return FloatTween(v, 1, 0.5f).SetLoops(2, LoopType::Yoyo); },
       [](double t) { return t >= 1    ? 0.0
                             : t < 0.5 ? t / 0.5
                                       : 2 - t / 0.5; }, 65, 60},
      {"incremental loops",
       [](float& v) { return FloatTween(v, 1, 0.5f).SetLoops(3, LoopType::Incremental); },
       [](double t) { return std::min(t, 1.5) / 0.5; }, 95, 90},
      {"yoyo plays the ease backwards",
       [](float& v) {
         // Backwards means the eased curve is mirrored in time, not eased afresh from the far end.
         // At 0.6 s the value is 0.96, the same as at 0.4 s; easing the way back as a new OutQuad
         // would give 1 - 0.36 = 0.64.
         return FloatTween(v, 1, 0.5f).SetLoops(2, LoopType::Yoyo).SetEase(EaseType::OutQuad);
       },
       [](double t) {
         // Folds the time into a progress that rises to 1 at 0.5 s and falls back to 0 at 1 s; the
         // ease is applied to it afterwards.
         double f = t >= 1 ? 0 : t < 0.5 ? t / 0.5 : 2 - t / 0.5;
         return 1 - (1 - f) * (1 - f);
       },
       65, 60},
      {"in-out sine", [](float& v) { return FloatTween(v, 1, 0.5f).SetEase(EaseType::InOutSine); },
       [](double t) { return (1 - std::cos(std::numbers::pi * std::min(t / 0.5, 1.0))) / 2; }, 35,
       30},
      {"curve ease", [&](float& v) { return FloatTween(v, 1, 0.5f).SetEase(curve); },
       [&](double t) { return curve.Evaluate(static_cast<float>(std::min(t / 0.5, 1.0))); }, 35,
       30},
      {"relative end",
       [](float& v) {
         // Replaces the 0 set by the loop below before the tween can read its start. The relative
         // end of 3 then means 2 + 3 = 5.
         v = 2;
         return FloatTween(v, 3, 0.5f).SetRelative();
       },
       [](double t) { return 2 + 3 * std::min(t / 0.5, 1.0); }, 35, 30},
      {"from a given value", [](float& v) { return FloatTween(v, 1, 0.5f).From(-1.0f); },
       [](double t) { return -1 + 2 * std::min(t / 0.5, 1.0); }, 35, 30},
      {"from shows its value through the delay",
       [](float& v) { return FloatTween(v, 1, 0.5f).From(-1.0f).SetDelay(0.1f); },
       [](double t) { return -1 + 2 * std::clamp((t - 0.1) / 0.5, 0.0, 1.0); }, 40, 36},
      {"no duration", [](float& v) { return FloatTween(v, 1, 0); },
       [](double t) { return t > 0 ? 1.0 : 0.0; }, 3, 1},
  };
  for (const Case& c : cases) {
    // A new engine for each case keeps its frame numbers equal to the frames run since the tween
    // was made.
    Engine engine;
    float value = 0;
    int completions = 0;
    Tween tween = c.make(value).OnComplete([&] { ++completions; });
    // Frame 0 is checked before the engine has run at all. That is where a From tween must already
    // show -1, while the zero-length tween still shows 0.
    for (int frame = 0; frame <= c.frames; ++frame) {
      if (frame > 0) engine.RunFrame();
      ASSERT_NEAR(value, c.expected(At(frame)), 1e-5) << c.name << ", frame " << frame;
      // The end value, the single callback and the tween turning inactive all have to fall on the
      // same frame, neither one earlier nor one later.
      const bool done = c.completesOn > 0 && frame >= c.completesOn;
      ASSERT_EQ(completions, done ? 1 : 0) << c.name << ", frame " << frame;
      ASSERT_EQ(tween.IsActive(), !done) << c.name << ", frame " << frame;
    }
  }
}

// These overloads let one template compare types with different numbers of components.
std::vector<float> Components(const Vector2& v) { return {v.x, v.y}; }
std::vector<float> Components(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
std::vector<float> Components(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// Half way after 15 frames, exactly the end after 30.
template <class T>
void ExpectValueTween(const T& start, const T& end, const T& half) {
  Engine engine;
  T value = start;
  Tweens::To([&] { return value; }, [&](const T& v) { value = v; }, end, 0.5f);
  for (int frame = 0; frame < 15; ++frame) engine.RunFrame();
  const std::vector<float> actual = Components(value);
  const std::vector<float> expected = Components(half);
  // Half way there is a tolerance, because interpolation rounds. The end is compared with ==, so
  // it must be the given value itself and not a sum such as start + (end - start), which can miss
  // it by a rounding step.
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5) << i;
  for (int frame = 0; frame < 15; ++frame) engine.RunFrame();
  EXPECT_EQ(Components(value), Components(end));
}

// The ends go up and down and below zero, so every component needs its own interpolation: y runs
// from 1 to -0.7 and passes 0.15 half way. Black starts with alpha 1, hence 0.5 on the way to 0.
TEST(TweenValueTypes, InterpolateAndEndExactly) {
  ExpectValueTween(Vector2(0, 1), Vector2(0.3f, -0.7f), Vector2(0.15f, 0.15f));
  ExpectValueTween(Vector4(1, 2, 3, 4), Vector4(0.1f, 0, 5, -4), Vector4(0.55f, 1, 4, 0));
  ExpectValueTween(Color::BLACK, Color(0.9f, 0.5f, 0.1f, 0), Color(0.45f, 0.25f, 0.05f, 0.5f));
}

// Adding up float deltas leaves a small error, which could push an end one frame late or early.
// The test asks for the exact frame at each rate, and again after four loops, where such errors
// would have piled up.
TEST(TweenFrameRates, CompletionLandsOnTheExactAdvanceWithoutDrift) {
  struct Case {
    int framesPerSecond;
    int advancesPerHalfSecond;
  };
  // At 50 frames per second the float delta is a little short of 1/50 s, at 60 a little long.
  const Case cases[] = {{60, 30}, {50, 25}, {30, 15}, {90, 45}, {144, 72}};
  for (const Case& c : cases) {
    // The clock's fixed step is the only thing that differs between the cases; the tweens are the
    // same.
    Engine engine(std::make_unique<DeterministicFrameClock>(1.0 / c.framesPerSecond));
    float once = 0;
    float looped = 0;
    int onceDoneOn = 0;
    int loopsDoneOn = 0;
    std::vector<int> stepsOn;
    int frame = 0;
    // The callbacks read this counter by reference, so they record the number of the frame that is
    // running when they fire.
    FloatTween(once, 1, 0.5f).OnComplete([&] { onceDoneOn = frame; });
    FloatTween(looped, 1, 0.5f)
        .SetLoops(4, LoopType::Yoyo)
        .OnStepComplete([&] { stepsOn.push_back(frame); })
        .OnComplete([&] { loopsDoneOn = frame; });
    // Uses the outer counter on purpose, as a loop variable of its own would leave the callbacks
    // reading 0. Five half seconds leave one spare after the fourth loop, in which a surplus step
    // would show.
    for (frame = 1; frame <= 5 * c.advancesPerHalfSecond; ++frame) engine.RunFrame();
    const int n = c.advancesPerHalfSecond;
    EXPECT_EQ(onceDoneOn, n) << c.framesPerSecond;
    // The last loop reports a step as well as the completion, so there are four entries: 30, 60,
    // 90 and 120 at 60 frames per second.
    EXPECT_EQ(stepsOn, (std::vector<int>{n, 2 * n, 3 * n, 4 * n})) << c.framesPerSecond;
    EXPECT_EQ(loopsDoneOn, 4 * n) << c.framesPerSecond;
    // An even number of yoyo loops ends where it began, and exactly there.
    EXPECT_EQ(looped, 0.0f) << c.framesPerSecond;
  }
}

TEST_F(TweenTiming, EndlessLoopsKeepRunning) {
  float value = 0;
  int steps = 0;
  int completions = 0;
  Tween tween =
      FloatTween(value, 1, 0.5f).SetLoops(-1).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completions;
      });
  // 1000 frames are about 16.67 s, or 33.33 loops of 0.5 s: 33 finished loops and a value a third
  // of the way into the next.
  Frames(1000);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_NEAR(value, std::fmod(At(1000), 0.5) / 0.5, 1e-5);
  EXPECT_EQ(tween.CompletedLoops(), 33);
  EXPECT_EQ(steps, 33);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tween.Duration(), std::numeric_limits<float>::infinity());

  // Completing an endless tween ends its current loop.
  tween.Complete();
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(steps, 34);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
}

// The start value is sampled when the delay has passed, not when the tween is made. From 5 towards
// 10 the value at frame 30 is 7.5; a start of 3 taken at creation would give 6.5.
TEST_F(TweenTiming, StartValueIsReadWhenTheDelayEnds) {
  float value = 3;
  int startedOn = 0;
  int frame = 0;
  FloatTween(value, 10, 0.5f).SetDelay(0.25f).OnStart([&] { startedOn = frame; });
  for (frame = 1; frame <= 10; ++frame) engine.RunFrame();
  EXPECT_EQ(value, 3.0f);
  value = 5;  // changed during the delay: the tween must start from here
  // Carries on from frame 11, where the loop above left the counter, so startedOn counts from the
  // tween's creation.
  for (; frame <= 30; ++frame) engine.RunFrame();
  // The 0.25 s delay is used up after 15 frames.
  EXPECT_EQ(startedOn, 15);
  EXPECT_NEAR(value, 5 + 5 * (At(30) - 0.25) / 0.5, 1e-5);
}

// SetUpdate(true) puts a tween on real time. At game scale 0 the other tween must stand still and
// not even report its start, while this one finishes on frame 30 as usual.
TEST_F(TweenTiming, TimeScaleDrivesScaledTweensOnly) {
  float scaled = 0;
  float unscaled = 0;
  int scaledStarts = 0;
  FloatTween(scaled, 1, 0.5f).OnStart([&] { ++scaledStarts; });
  Tween realTime = FloatTween(unscaled, 1, 0.5f).SetUpdate(true);
  Time::SetTimeScale(0);
  Frames(15);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_EQ(scaledStarts, 0);
  EXPECT_NEAR(unscaled, At(15) / 0.5, 1e-5);
  // Frame 29 in all, one short of the end.
  Frames(14);
  EXPECT_TRUE(realTime.IsActive());
  Frames(1);
  EXPECT_EQ(unscaled, 1.0f);
  EXPECT_FALSE(realTime.IsActive());
  EXPECT_EQ(scaled, 0.0f);

  Time::SetTimeScale(2);
  Frames(14);
  // At scale 2 each frame brings 2/60 s, so 14 frames reach about 0.933 and the 15th completes the
  // 0.5 s. The frames spent at scale 0 count for nothing.
  EXPECT_NEAR(scaled, 14 * static_cast<float>(2.0 / 60.0) / 0.5, 1e-5);
  EXPECT_EQ(scaledStarts, 1);
  Frames(1);
  EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTiming, ATweensOwnTimeScaleMultipliesItsClock) {
  struct Case {
    const char* name;
    float ownScale;
    float gameScale;
    bool unscaled;
  };
  // After 12 frames, 0.2 s, the one-second tweens show 0.1, 0.2, 0 and 0.6. The last ignores the
  // game scale of 0 but still takes its own factor of 3.
  const Case cases[] = {{"own 1 follows the game", 1, 0.5f, false},
                        {"own 2 on game time", 2, 0.5f, false},
                        {"own 0 holds", 0, 1, false},
                        {"own 3 on real time at game scale 0", 3, 0, true}};
  for (const Case& c : cases) {
    Time::SetTimeScale(1);
    float value = 0;
    Tween tween = FloatTween(value, 1, 1).SetUpdate(c.unscaled).SetTimeScale(c.ownScale);
    EXPECT_EQ(tween.TimeScale(), c.ownScale) << c.name;
    // Set after the tween was made, so the game scale has to be read while the tween runs and not
    // stored at creation.
    Time::SetTimeScale(c.gameScale);
    Frames(12);
    const double clock = c.unscaled ? 1.0 : c.gameScale;
    EXPECT_NEAR(value, std::min(1.0, At(12) * clock * c.ownScale), 1e-5) << c.name;
    // The engine outlives this pass of the loop but value does not. The tween is still running
    // after 12 of its 60 or more frames and would write to a dead variable during the next case.
    tween.Kill();
  }
  Time::SetTimeScale(1);
}

// Runs one action in the next Update and one in the next LateUpdate.
class Spawner : public Component {
 public:
  std::function<void()> inUpdate;
  std::function<void()> inLateUpdate;

  void Update() override { Run(inUpdate); }
  void LateUpdate() override { Run(inLateUpdate); }

 private:
  // Takes the action out of its slot before calling it, so it runs once and may put a new action
  // in the same slot without having it wiped afterwards. The explicit null is needed because a
  // moved-from std::function may still hold something.
  static void Run(std::function<void()>& action) {
    if (!action) return;
    auto once = std::move(action);
    action = nullptr;
    once();
  }
};

// Tweens advance after Update and before LateUpdate. One made in Update of frame 1 gets that whole
// frame and ends on frame 30; one made in LateUpdate first moves on frame 2 and ends on frame 31.
TEST_F(TweenTiming, FirstAdvanceDependsOnWhenInTheFrameATweenIsMade) {
  float early = 0;
  float late = 0;
  float chained = 0;
  int earlyDoneOn = 0;
  int frame = 0;
  auto* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
  spawner->inUpdate = [&] {
    FloatTween(early, 1, 0.5f).OnComplete([&] {
      earlyDoneOn = frame;
      FloatTween(chained, 1, 0.5f);  // made during the animate phase
    });
  };
  spawner->inLateUpdate = [&] { FloatTween(late, 1, 0.5f); };

  frame = 1;
  engine.RunFrame();
  EXPECT_NEAR(early, FRAME / 0.5, 1e-6);  // made in Update: advanced by this whole frame
  EXPECT_EQ(late, 0.0f);                  // made in LateUpdate: waits for the next one
  frame = 2;
  engine.RunFrame();
  EXPECT_NEAR(late, FRAME / 0.5, 1e-6);
  for (frame = 3; frame <= 30; ++frame) engine.RunFrame();
  EXPECT_EQ(earlyDoneOn, 30);
  EXPECT_EQ(early, 1.0f);
  EXPECT_LT(late, 1.0f);
  // Made by a callback while tweens were being advanced on frame 30, so it has to wait for frame
  // 31 and not join the pass already under way.
  EXPECT_EQ(chained, 0.0f);
  engine.RunFrame();
  EXPECT_EQ(late, 1.0f);
  EXPECT_NEAR(chained, FRAME / 0.5, 1e-6);
}

TEST(DelayedCall, ScaledAndUnscaled) {
  struct Case {
    float delay;
    bool unscaled;
    float timeScale;
    int firesOn;  // 0: never within 100 frames
  };
  // Half a second at game scale 0.5 takes 60 frames, unscaled it takes 30 whatever the scale, and
  // at scale 0 game time never gets there. A zero delay has fired by the end of frame 1.
  const Case cases[] = {
      {0.5f, false, 1, 30}, {0.5f, false, 0.5f, 60}, {0.5f, true, 0.5f, 30},   {0.5f, true, 0, 30},
      {0.5f, false, 0, 0},  {0, false, 1, 1},        {1.0f / 3, false, 1, 20},
  };
  for (const Case& c : cases) {
    Engine engine;
    Time::SetTimeScale(c.timeScale);
    int calls = 0;
    int firedOn = 0;
    for (int frame = 1; frame <= 100; ++frame) {
      if (frame == 1) {
        Tweens::DelayedCall(
            c.delay, [&] { ++calls; }, c.unscaled);
      }
      engine.RunFrame();
      if (calls > 0 && firedOn == 0) firedOn = frame;
    }
    EXPECT_EQ(firedOn, c.firesOn) << c.delay << " " << c.unscaled << " " << c.timeScale;
    EXPECT_EQ(calls, c.firesOn > 0 ? 1 : 0);
    // A waiting call counts as a tween, so the one held at scale 0 is still there after 100
    // frames. The cases after it expect 0 again, so it must go away with its engine.
    EXPECT_EQ(Tweens::Count(), c.firesOn > 0 ? 0 : 1);
  }
}

TEST_F(TweenTiming, DelayedCallCanBeKilled) {
  int calls = 0;
  Tween call = Tweens::DelayedCall(0.5f, [&] { ++calls; });
  Frames(10);
  EXPECT_EQ(Tweens::Count(), 1);
  // The count drops at once, without a frame in between. The 50 frames that follow go well past
  // frame 30, where the call would have fired.
  call.Kill();
  EXPECT_EQ(Tweens::Count(), 0);
  Frames(50);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
