/*
 * Drives an animator through its state machine, by whole engine frames or by direct steps of a
 * chosen length, and reads the result from the object's height and from the events its listener
 * heard. The fixture's controller has two states, switched by one bool; tests add further states,
 * parameters and clip events to it while the animator already uses it. The expected numbers rest
 * on two rules: a state starts at time zero in the frame that enters it, and a step moves the clip
 * before it checks the transitions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Records the clip events that reach it.
struct Listener : Component {
  std::vector<std::string> heard;
  // When set, Hit switches this animator to "Closed" from inside the step that is calling the
  // event.
  Animator* playOnHit = nullptr;

  void Hit() {
    heard.push_back("Hit");
    if (playOnHit) playOnHit->Play("Closed");
  }
  void Note(const MessageArg& arg) {
    heard.push_back("Note:" + (std::holds_alternative<int>(arg) ? std::to_string(std::get<int>(arg))
                                                                : std::string("?")));
  }
  // Clip events find their handlers by these names; an event with a name that has no receiver is
  // logged as an error.
  static void DeclareOperations(OperationTable& ops) {
    ops.Add("Hit", &Listener::Hit);
    ops.Add("Note", &Listener::Note);
  }
};

// The height grows evenly from 0, so it tells the clip time: Rise(1, 2) stands at 1 after half a
// second. The empty path moves the animator's own object.
std::shared_ptr<AnimationClip> Rise(float seconds, float height, bool loop = false) {
  auto clip = std::make_shared<AnimationClip>("rise");
  clip->SetCurve("", "localPosition.y", AnimationCurve::Linear(0, 0, seconds, height));
  clip->SetLooping(loop);
  return clip;
}

class Animators : public ::testing::Test {
 protected:
  Engine engine;  // 1/60 s frames
  GameObject* go = GameObject::Create("chest");
  Animator* animator = go->AddComponent<Animator>();
  Listener* listener = go->AddComponent<Listener>();
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
  // Shared with the controller's "Open" state, so events that a test adds here reach the playing
  // clip.
  std::shared_ptr<AnimationClip> openClip = Rise(1, 2);

  // Parameters and states come before the transitions, because the controller refuses a transition
  // that names a state it does not have or a condition that does not fit its parameter. "Closed"
  // is the state the animator starts in, and without a clip it moves nothing.
  void SetUp() override {
    controller->AddParameter("IsOpen", AnimatorParameterType::Bool);
    controller->AddParameter("shuffle", AnimatorParameterType::Trigger);
    controller->AddParameter("RevealSpeed", AnimatorParameterType::Float);
    controller->AddState({"Closed", nullptr, 1, ""});
    controller->AddState({"Open", openClip, 1, ""});
    controller->AddTransition({"Closed", "Open", {{AnimatorConditionMode::If, "IsOpen"}}});
    controller->AddTransition({"Open", "Closed", {{AnimatorConditionMode::IfNot, "IsOpen"}}});
    animator->SetController(controller);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }
  float Height() const { return go->GetTransform()->GetLocalPosition().y; }
};

TEST_F(Animators, BoolDrivesStatesAndTheClipMovesTheObject) {
  EXPECT_EQ(animator->GetCurrentStateName(), "Closed");
  Frames(5);
  EXPECT_EQ(Height(), 0);
  animator->SetBool("IsOpen", true);
  EXPECT_TRUE(animator->GetBool("IsOpen"));
  // This frame only takes the transition. The 30 after it make 30/60 = 0.5 of the one-second clip,
  // hence height 1.
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Open"));
  Frames(30);
  EXPECT_NEAR(animator->GetNormalizedTime(), 0.5f, 1e-4f);
  EXPECT_NEAR(Height(), 1, 1e-4f);
  Frames(60);
  EXPECT_NEAR(Height(), 2, 1e-4f);  // a one-shot clip holds its last pose
  animator->SetBool("IsOpen", false);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(Animators, TriggersAreConsumedByTheTransitionTakingThem) {
  controller->AddState({"Shuffle", Rise(0.5f, 1), 1, ""});
  // An empty source name lets the transition start from whatever state is current.
  controller->AddTransition({"", "Shuffle", {{AnimatorConditionMode::If, "shuffle"}}});
  // Has no condition and leaves at normalised time 1. The clip lasts 0.5 s, or 30 frames: one
  // frame enters the state, 29 more are not enough, and the next one reaches the end.
  controller->AddTransition({"Shuffle", "Closed", {}, true, 1});
  animator->SetTrigger("shuffle");
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Shuffle"));
  Frames(29);
  EXPECT_TRUE(animator->IsInState("Shuffle"));
  Frames(1);  // exit time reached
  EXPECT_TRUE(animator->IsInState("Closed"));
  Frames(5);
  EXPECT_TRUE(animator->IsInState("Closed"));  // the trigger did not fire twice

  animator->SetTrigger("shuffle");
  // Withdraws the trigger before a frame could act on it.
  animator->ResetTrigger("shuffle");
  Frames(2);
  EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(Animators, FloatConditionsAndSpeedParameter) {
  controller->AddParameter("speed", AnimatorParameterType::Float);
  // The state's speed is multiplied by the value of "RevealSpeed". At 2, 15 frames (0.25 s) cover
  // half of the one-second clip.
  controller->AddState({"Run", Rise(1, 1, true), 1, "RevealSpeed"});
  controller->AddTransition({"Closed", "Run", {{AnimatorConditionMode::Greater, "speed", 0.5f}}});
  controller->AddTransition({"Run", "Closed", {{AnimatorConditionMode::Less, "speed", 0.1f}}});
  animator->SetFloat("speed", 0.5f);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Closed"));  // Greater is strict
  animator->SetFloat("speed", 0.6f);
  animator->SetFloat("RevealSpeed", 2);
  Frames(1);
  ASSERT_TRUE(animator->IsInState("Run"));
  Frames(15);
  EXPECT_NEAR(Height(), 0.5f, 1e-4f);
  Frames(30);  // looped once: 1.5 passes
  // Normalised time goes on counting past 1 in a looping clip, while the pose wraps round to 0.5.
  EXPECT_NEAR(animator->GetNormalizedTime(), 1.5f, 1e-4f);
  EXPECT_NEAR(Height(), 0.5f, 1e-4f);
  animator->SetFloat("speed", 0.05f);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(Animators, PlayByNameAtANormalisedTime) {
  openClip->AddEvent({0.25f, "Hit", {}});
  openClip->AddEvent({0.75f, "Note", 7});
  animator->SetBool("IsOpen", true);  // or the open state would close again at once
  EXPECT_TRUE(animator->Play("Open", 0.5f));
  // A step of zero writes the pose without moving time on: half of the rise to 2 is 1.
  animator->Step(0);
  EXPECT_NEAR(Height(), 1, 1e-5f);
  animator->Step(0.3f);
  EXPECT_NEAR(Height(), 1.6f, 1e-5f);
  EXPECT_EQ(listener->heard, std::vector<std::string>{"Note:7"});  // 0.25 was before the start

  LogCapture log;
  EXPECT_FALSE(animator->Play("Missing"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no state 'Missing'"));
  EXPECT_TRUE(animator->IsInState("Open"));
}

TEST_F(Animators, EventsFireOncePerPassIncludingTheStartAndLoops) {
  auto loop = Rise(1, 1, true);
  loop->AddEvent({0, "Note", 0});
  loop->AddEvent({0.5f, "Hit", {}});
  controller->AddState({"Loop", loop, 1, ""});
  animator->Play("Loop");
  // Events lie at 0, 0.5, 1 and so on up to 3, which gives four notes and three hits. The note at
  // 3 belongs to this run because a step includes the time it ends on.
  for (int i = 0; i < 12; ++i) animator->Step(0.25f);  // 3 s
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Note:0", "Hit", "Note:0", "Hit", "Note:0",
                                                       "Hit", "Note:0"}));
  listener->heard.clear();
  // Goes from 3 to 5.5. The note at 3 was called already and must not come again, so the first
  // event is the hit at 3.5.
  animator->Step(2.5f);  // a long step still calls each passed event
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Hit", "Note:0", "Hit", "Note:0", "Hit"}));
}

TEST_F(Animators, EventsAddedWhilePlayingFireOnTheirNextPass) {
  auto idle = Rise(1, 0, true);
  // Added last, which makes its clip the back of GetClips() below.
  controller->AddState({"Idle", idle, 1, ""});
  animator->Play("Idle");
  animator->Step(0.5f);
  // Reached through the controller, the way a game adds an event to a shared clip.
  controller->GetClips().back()->AddEvent({0.02f, "Hit", {}});
  animator->Step(0.4f);
  EXPECT_TRUE(listener->heard.empty());
  // Goes from 0.9 to 1.1 and so passes 0.02 of the second round. The step before it, from 0.5 to
  // 0.9, had the new event behind it.
  animator->Step(0.2f);
  EXPECT_EQ(listener->heard, std::vector<std::string>{"Hit"});
}

TEST_F(Animators, AHandlerThatSwitchesStateEndsTheStep) {
  openClip->AddEvent({0.1f, "Hit", {}});
  openClip->AddEvent({0.2f, "Note", 1});
  listener->playOnHit = animator;
  animator->Play("Open");
  // Long enough to pass both events, yet the note at 0.2 is dropped once the handler at 0.1 has
  // left the state. IsOpen is false here, but the events are called before that could close the
  // state.
  animator->Step(0.5f);
  EXPECT_EQ(listener->heard, std::vector<std::string>{"Hit"});
  EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(Animators, EventWithoutReceiverIsLogged) {
  openClip->AddEvent({0.1f, "Nobody", {}});
  animator->Play("Open");
  LogCapture log;
  animator->Step(0.2f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Nobody"));
}

TEST_F(Animators, UnscaledModeKeepsPlayingWhilePaused) {
  animator->SetBool("IsOpen", true);
  Time::SetTimeScale(0);
  // The transition to "Open" is taken even though no game time passes. Otherwise the unscaled
  // frames below would spend one on it and end short of height 1.
  Frames(30);
  EXPECT_EQ(Height(), 0);
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  Frames(30);
  EXPECT_NEAR(Height(), 1, 1e-4f);
}

TEST_F(Animators, WrongParametersAreLoggedAndIgnored) {
  LogCapture log;
  animator->SetBool("shuffle", true);
  animator->SetFloat("IsOpen", 1);
  animator->SetTrigger("nothing");
  EXPECT_FALSE(animator->GetBool("shuffle"));
  // The fourth error comes from GetBool: reading a trigger as a bool is logged too, and gives
  // false.
  EXPECT_EQ(log.Count(LogLevel::Error), 4u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no trigger parameter 'nothing'"));
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(Animators, ControllerRefusesInconsistentParts) {
  LogCapture log;
  controller->AddState({"Open", nullptr, 1, ""});
  controller->AddParameter("IsOpen", AnimatorParameterType::Float);
  controller->AddTransition({"Closed", "Nowhere", {}});
  // IsOpen is still a bool, as its second declaration was refused, so a numeric comparison does
  // not fit it. The next line is the reverse: a bool test on a float.
  controller->AddTransition({"Closed", "Open", {{AnimatorConditionMode::Greater, "IsOpen", 1}}});
  controller->AddTransition({"Closed", "Open", {{AnimatorConditionMode::If, "RevealSpeed"}}});
  EXPECT_EQ(log.Count(LogLevel::Error), 5u);
  EXPECT_EQ(controller->GetStates().size(), 2u);
  EXPECT_EQ(controller->GetTransitions().size(), 2u);
}

TEST_F(Animators, CopiesShareTheControllerButNotTheirState) {
  animator->SetBool("IsOpen", true);
  Frames(1);
  GameObject* copy = Instantiate(go);
  Animator* other = copy->GetComponent<Animator>();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->GetController(), controller);
  // Parameter values belong to each animator, so this closes the copy alone.
  other->SetBool("IsOpen", false);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Open"));
  EXPECT_TRUE(other->IsInState("Closed"));
}

TEST_F(Animators, MissingSpeedParameterIsReportedOnEntryAndIgnored) {
  controller->AddState({"Spin", Rise(1, 1), 2, "NoSuchSpeed"});
  LogCapture log;
  animator->Play("Spin");
  for (int i = 0; i < 5; ++i) animator->Step(0.05f);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  // The missing parameter leaves the state's own speed of 2 in force: 5 * 0.05 s * 2 = 0.5 of the
  // clip.
  EXPECT_NEAR(Height(), 0.5f, 1e-5f);
}

TEST_F(Animators, UnknownClipPropertyIsReportedOnce) {
  auto clip = std::make_shared<AnimationClip>("odd");
  clip->SetCurve("", "Nope.value", AnimationCurve::Linear(0, 0, 1, 1));
  controller->AddState({"Odd", clip, 1, ""});
  LogCapture log;
  animator->Play("Odd");
  animator->Step(0.1f);
  // Entering the state again must not repeat the report about the same clip.
  animator->Play("Odd");
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'Nope.value'"));
}

}  // namespace
}  // namespace engine
