// Callbacks, controls and lifetime of single tweens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using testing::At;
using testing::TweenFixture;

// Drives single tweens through their handles and checks the value, the handle's answers and the
// exact callbacks that ran. Traced makes the tween used in most tests: it writes the shared value
// and adds a word to the shared events for each callback, so tests clear events before the step
// they want to look at. Frames run at 60 per second, so the default tween takes 30. The lifetime
// tests at the end use an engine of their own, because they need to decide when it goes relative
// to the handles.
class TweenControl : public TweenFixture {
 protected:
  // A 0.5 s tween of value from 0 to 1 that notes its callbacks in events.
  Tween Traced(float end = 1, float duration = 0.5f) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .OnStart([this] { events.push_back("start"); })
        .OnUpdate([this] { events.push_back("update"); })
        .OnStepComplete([this] { events.push_back("step"); })
        .OnComplete([this] { events.push_back("complete"); })
        .OnKill([this] { events.push_back("kill"); });
  }
  int CountOf(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

  // Shared by all tweens made with Traced in a test. gtest builds a new fixture for each test, so
  // both start out empty there.
  float value = 0;
  std::vector<std::string> events;
};

TEST_F(TweenControl, CallbacksRunInOrderWithTheRightCounts) {
  // Each loop takes 15 frames, so steps are due on frames 15 and 30, after that frame's update.
  // The last ten of the 40 frames must add nothing.
  Traced(1, 0.25f).SetLoops(2);
  Frames(40);
  std::vector<std::string> expected = {"start"};
  for (int frame = 1; frame <= 30; ++frame) {
    expected.push_back("update");
    if (frame == 15 || frame == 30) expected.push_back("step");
  }
  expected.push_back("complete");
  expected.push_back("kill");
  EXPECT_EQ(events, expected);
}

TEST_F(TweenControl, KillAndComplete) {
  struct Case {
    const char* name;
    void (*act)(Tween&);
    // -1 can serve as the mark because the tween stays between 0 and 1.
    float value;                      // right after the action; -1: unchanged
    std::vector<std::string> events;  // callbacks the action ran
  };
  const Case cases[] = {
      {"Kill", [](Tween& t) { t.Kill(); }, -1, {"kill"}},
      {"Kill(true)", [](Tween& t) { t.Kill(true); }, 1, {"update", "step", "complete", "kill"}},
      {"Complete", [](Tween& t) { t.Complete(); }, 1, {"update", "step", "complete", "kill"}},
  };
  for (const Case& c : cases) {
    // The cases share the fixture's value and events, so each has to reset them.
    value = 0;
    events.clear();
    Tween tween = Traced();
    Frames(10);
    const float before = value;
    // Drops the start and the ten updates, leaving just what the action itself causes.
    events.clear();
    c.act(tween);
    EXPECT_EQ(value, c.value < 0 ? before : c.value) << c.name;
    EXPECT_EQ(events, c.events) << c.name;
    EXPECT_FALSE(tween.IsActive()) << c.name;
    EXPECT_EQ(Tweens::Count(), 0) << c.name;
    const float after = value;
    // Longer than the 20 frames the tween had left, so one that was still running would show.
    Frames(30);
    EXPECT_EQ(value, after) << c.name;
    EXPECT_EQ(events, c.events) << c.name;
  }
}

TEST_F(TweenControl, CompleteRunsTheRemainingLoops) {
  // Completes before any frame has run, so the start callback and all three steps have to happen
  // inside this one call.
  Traced().SetLoops(3).Complete();
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(CountOf("start"), 1);
  EXPECT_EQ(CountOf("step"), 3);
  EXPECT_EQ(CountOf("complete"), 1);
}

TEST_F(TweenControl, KilledTweensIgnoreEverything) {
  Tween tween = Traced().SetLoops(3);
  // Leaves the tween in its second loop, so the zeros checked below come from its being dead and
  // not from having made no progress.
  Frames(40);
  tween.Kill();
  events.clear();
  const float at = value;
  // Tries a copy of the killed handle and an empty one. Copies refer to the same tween, so killing
  // through one shows in the others.
  for (Tween handle : {tween, Tween()}) {
    // From writes its value at once on a live tween, so here a leak would set value to 5 and fail
    // the check at the end.
    handle.SetEase(EaseType::InQuad).SetDelay(1).SetLoops(2).From(5.0f).OnComplete([] {});
    handle.Play();
    handle.Restart();
    handle.Goto(0.1f, true);
    handle.Complete();
    handle.Kill(true);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_FALSE(handle.IsComplete());
    EXPECT_EQ(handle.Elapsed(), 0.0f);
    EXPECT_EQ(handle.Duration(), 0.0f);
    EXPECT_EQ(handle.ElapsedPercentage(), 0.0f);
    EXPECT_EQ(handle.CompletedLoops(), 0);
  }
  Frames(10);
  EXPECT_EQ(value, at);
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenControl, PauseAndPlay) {
  Tween tween = Traced();
  Frames(10);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  const float paused = value;
  Frames(20);
  EXPECT_EQ(value, paused);
  tween.Play();
  EXPECT_TRUE(tween.IsPlaying());
  // Ten frames before the pause and 19 after it make 29, one short of the end. The 20 paused
  // frames must not count.
  Frames(19);
  EXPECT_EQ(CountOf("complete"), 0);
  Frames(1);
  EXPECT_EQ(CountOf("complete"), 1);
  EXPECT_EQ(CountOf("update"), 30);
}

TEST_F(TweenControl, KeptTweensRestartRewindAndSeek) {
  // Keeps the tween after completing, which the restarts and seeks below depend on.
  Tween tween = Traced().SetAutoKill(false);
  Frames(40);
  EXPECT_EQ(value, 1.0f);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();  // a completed tween stays where it is
  Frames(5);
  EXPECT_EQ(value, 1.0f);

  events.clear();
  tween.Rewind();
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(tween.IsPlaying());
  Frames(5);
  EXPECT_EQ(value, 0.0f);
  EXPECT_TRUE(events.empty());  // moving back runs no callbacks

  tween.Restart();
  Frames(15);
  // Frame 15 counts from the restart, so the value is 0.5 again.
  EXPECT_NEAR(value, At(15) / 0.5, 1e-5);
  EXPECT_EQ(CountOf("start"), 0);  // OnStart runs once in a tween's life

  // Without the second argument, Goto leaves the tween paused at the new time; passing true lets
  // it play on from there.
  tween.Goto(0.1f);
  EXPECT_NEAR(value, 0.1 / 0.5, 1e-5);
  EXPECT_FALSE(tween.IsPlaying());
  Frames(5);
  EXPECT_NEAR(value, 0.1 / 0.5, 1e-5);
  tween.Goto(0.25f, true);
  EXPECT_NEAR(tween.Elapsed(), 0.25f, 1e-6);
  EXPECT_NEAR(tween.ElapsedPercentage(), 0.5f, 1e-6);
  // From 0.25 s the remaining 15 frames reach the end. events was last cleared before the rewind,
  // so the single completion belongs to this run.
  Frames(15);
  EXPECT_EQ(CountOf("complete"), 1);
  EXPECT_TRUE(tween.IsComplete());

  events.clear();
  // Goes back from the completed state without callbacks, so the list below holds only those of
  // the jump forward.
  tween.Goto(0.1f);
  tween.Goto(2);  // past the end: completes, as playing there would
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"update", "step", "complete"}));
}

TEST_F(TweenControl, ElapsedAndDurationAcrossLoops) {
  Tween tween = Traced().SetLoops(3).SetDelay(0.2f);
  Frames(12);  // the delay
  EXPECT_NEAR(tween.Elapsed(), 0, 1e-6);
  Frames(40);
  // Frame 52 is at 0.867 s, so 0.667 s have passed since the delay: one whole loop of 0.5 s and
  // 0.167 s of the next. That makes 44% of all loops and 33% of the current one.
  const double active = At(52) - 0.2f;
  EXPECT_NEAR(tween.Elapsed(), active, 1e-5);
  EXPECT_NEAR(tween.Elapsed(false), active - 0.5, 1e-5);
  EXPECT_FLOAT_EQ(tween.Duration(), 1.5f);
  EXPECT_FLOAT_EQ(tween.Duration(false), 0.5f);
  EXPECT_NEAR(tween.ElapsedPercentage(), active / 1.5, 1e-5);
  EXPECT_NEAR(tween.ElapsedPercentage(false), (active - 0.5) / 0.5, 1e-5);
  EXPECT_EQ(tween.CompletedLoops(), 1);
}

TEST_F(TweenControl, DestroyedTargetKillsWithoutCompleting) {
  GameObject* go = GameObject::Create("box");
  Tween move = Tweens::Move(go->GetTransform(), Vector3(4, 0, 0), 0.5f)
                   .OnComplete([this] { events.push_back("complete"); })
                   .OnKill([this] { events.push_back("kill"); });
  // Linked to the object without animating it, to check that the link alone ties the tween to the
  // object's life.
  Tween linked = Traced().SetLink(go);
  Frames(10);
  Destroy(go);
  // Destroy only marks the object, so its tweens stay active until the frame has run.
  EXPECT_TRUE(move.IsActive());
  Frames(1);  // the object goes at the end of this frame
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(linked.IsActive());
  EXPECT_EQ(Tweens::Count(), 0);
  Frames(1);  // and the tweens with it, before they would next advance
  // The handles and the count gave up the tweens a frame earlier; OnKill is checked only now, once
  // the system has had its next turn.
  EXPECT_EQ(CountOf("kill"), 2);
  EXPECT_EQ(CountOf("complete"), 0);
  Frames(30);
  EXPECT_EQ(CountOf("complete"), 0);
}

// An empty component, so that a tween can have a target that is neither a transform nor a game
// object.
class Marker : public Component {};

TEST_F(TweenControl, ImmediateDestroyEndsTheTweenAtOnce) {
  GameObject* go = GameObject::Create("box");
  auto* component = go->AddComponent<Marker>();
  Tween tween = Traced().SetTarget(component);
  Tween paused = Traced().SetTarget(component);
  // A paused tween doesn't advance, so this checks that losing the target ends it all the same.
  paused.Pause();
  Frames(5);
  DestroyImmediate(go);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(Tweens::Count(), 0);
  tween.Complete();  // refused: the target is gone
  Frames(1);
  EXPECT_EQ(CountOf("complete"), 0);
  EXPECT_EQ(CountOf("kill"), 2);
}

TEST_F(TweenControl, KillByTarget) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  Tween moveA = Tweens::MoveX(a->GetTransform(), 3, 0.5f);
  Tween scaleA = Tweens::Scale(a->GetTransform(), 2, 0.5f);
  Tween moveB = Tweens::MoveX(b->GetTransform(), 3, 0.5f);
  Tween ownA = Traced().SetTarget(a);
  Frames(3);
  EXPECT_EQ(Tweens::Count(), 4);
  // Shortcuts answer to the transform and to its object.
  EXPECT_EQ(Tweens::Kill(a->GetTransform()), 2);
  // ownA is the one tween of a still left. With true it jumps to its end first, hence the value of
  // 1 and the completion.
  EXPECT_EQ(Tweens::Kill(a, true), 1);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(CountOf("complete"), 1);
  EXPECT_EQ(Tweens::Count(), 1);
  EXPECT_TRUE(moveB.IsActive());
  // Null matches nothing and must not act as a match for all.
  EXPECT_EQ(Tweens::Kill(nullptr), 0);
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenControl, CallbackKillingItsOwnTween) {
  // Declared before the lambda so that it can be captured by reference, and filled in once the
  // tween exists.
  Tween tween;
  int updates = 0;
  tween = Traced().OnUpdate([&] {
    if (++updates == 5) tween.Kill();
  });
  // A second tween in the same system, to check that a kill in the middle of a frame doesn't
  // disturb the others.
  float other = 0;
  Tween bystander = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 0.5f);
  Frames(40);
  EXPECT_EQ(updates, 5);
  EXPECT_EQ(CountOf("kill"), 1);
  EXPECT_EQ(CountOf("complete"), 0);
  // The value stays where the fifth frame put it, at 0.167.
  EXPECT_NEAR(value, At(5) / 0.5, 1e-6);
  EXPECT_EQ(other, 1.0f);
}

TEST_F(TweenControl, CallbackCompletingItsOwnTween) {
  Tween tween;
  int updates = 0;
  tween = Traced().SetLoops(2).OnUpdate([&] {
    // Complete causes one more update from inside this callback. The count is then 6, so the test
    // for 5 keeps it from calling itself again.
    if (++updates == 5) tween.Complete();
  });
  Frames(40);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(updates, 6);  // the fifth frame's, then the jump to the end
  // Both loops are stepped, although the tween was still in its first when it jumped.
  EXPECT_EQ(CountOf("step"), 2);
  EXPECT_EQ(CountOf("complete"), 1);
  EXPECT_EQ(CountOf("kill"), 1);
}

TEST_F(TweenControl, CallbacksMayCreateAndKillOtherTweens) {
  float a = 0;
  float b = 0;
  Tween victim = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1, 1);
  Tween chained;
  Traced(1, 0.1f).OnComplete([&] {
    victim.Kill();
    Tweens::KillAll();  // this tween among them, from inside its own callback
    // Created after KillAll, which would otherwise take it along.
    chained = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1, 0.1f);
  });
  Frames(6);
  EXPECT_EQ(CountOf("kill"), 1);
  EXPECT_FALSE(victim.IsActive());
  EXPECT_TRUE(chained.IsActive());
  // A tween made during a frame does not advance in that same frame, so it needs six frames of its
  // own.
  EXPECT_EQ(a, 0.0f);
  Frames(6);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenControl, FromNeedsTheTweensValueType) {
  LogCapture log;
  Tween tween = Traced().From(Vector3(1, 2, 3));
  // A value of the wrong type is reported and dropped, and the tween runs from 0 to 1 as if From
  // had not been called.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "From"));
  EXPECT_EQ(value, 0.0f);
  Frames(30);
  EXPECT_EQ(value, 1.0f);
}

// A callback holding its own tween's handle makes a cycle; killing the tween must break it (the
// sanitizer build reports the leak otherwise).
TEST(TweenLifetime, HandlesCapturedByOwnCallbacksAreReleased) {
  Engine engine;
  float value = 0;
  Tween finished = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 0.1f);
  // Captures the handle by value, so the tween's own callback keeps a reference to the tween.
  // IsComplete is still true here because the callback runs before the automatic kill.
  finished.OnComplete([finished] { EXPECT_TRUE(finished.IsComplete()); });
  Sequence kept = Tweens::CreateSequence();
  kept.AppendInterval(1).OnUpdate([kept] { (void)kept; });
  Tween unfinished = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 5);
  unfinished.OnKill([unfinished] { (void)unfinished; });
  // Ten frames end the first tween, which takes six, but neither of the others. Both ways out are
  // covered: a normal end, and teardown with the engine while still active.
  for (int i = 0; i < 10; ++i) engine.RunFrame();
  EXPECT_FALSE(finished.IsActive());
  EXPECT_TRUE(kept.IsActive());
}

TEST(TweenLifetime, EngineTeardownKillsWithoutCallbacks) {
  // Declared outside the block so that the handle and the counter outlive the engine.
  Tween tween;
  int kills = 0;
  {
    Engine engine;
    float value = 0;
    tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 5).OnKill([&] {
      ++kills;
    });
    engine.RunFrame();
    EXPECT_EQ(engine.FindSystem<TweenSystem>()->Count(), 1);
  }
  EXPECT_FALSE(tween.IsActive());
  // OnKill is left out at teardown, when what a callback refers to may be gone already, as value
  // is here.
  EXPECT_EQ(kills, 0);
  // Must do nothing: the engine is gone, and so is the float that the setter writes to.
  tween.Complete();
  // Asking with no engine left gives 0.
  EXPECT_EQ(Tweens::Count(), 0);
}

}  // namespace
}  // namespace engine
