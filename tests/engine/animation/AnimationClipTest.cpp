/*
 * Checks animation clips without an animator: curves bound to a child path and a property name are
 * sampled at a chosen time straight onto a small tree of objects. The fixture builds that tree
 * anew for each test, while two float properties of a test component are registered once for the
 * whole suite. Other tests take clips through their JSON form, and check that malformed content
 * and unknown property names are reported with their place or name.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"

namespace engine {
namespace {

struct Glow : Component {
  static constexpr std::string_view TYPE_NAME = "Glow";
  float intensity = 0;
  float alpha = 0;
  // Doubles the value so that a write through the setter can be told from a write to the field.
  void SetAlpha(float value) { alpha = value * 2; }
};

class Clips : public ::testing::Test {
 protected:
  // Runs once, before any fixture and its engine exist, so registering must not need either.
  static void SetUpTestSuite() {
    AnimatedProperties::Add<Glow>("intensity", &Glow::intensity);
    AnimatedProperties::Add<Glow>("alpha", &Glow::SetAlpha);
  }

  // Stays ahead of the objects: members are initialised in declaration order, and the objects are
  // created in the running engine.
  Engine engine;
  GameObject* root = GameObject::Create("chest");
  GameObject* lid = GameObject::Create("Lid");
  GameObject* hinge = GameObject::Create("Hinge");

  // Builds chest > Lid > Hinge. Curve paths start below the sampled object, so the hinge is
  // "Lid/Hinge" and the chest itself is "".
  void SetUp() override {
    lid->GetTransform()->SetParent(root->GetTransform());
    hinge->GetTransform()->SetParent(lid->GetTransform());
  }
};

TEST_F(Clips, SamplesTransformChannelsAndRegisteredFloats) {
  AnimationClip clip("open");
  clip.SetCurve("", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 2));
  clip.SetCurve("Lid/Hinge", "localEulerAngles.x", AnimationCurve::Linear(0, 0, 1, 90));
  clip.SetCurve("Lid", "localScale.z", AnimationCurve::Linear(0, 1, 1, 3));
  clip.SetCurve("Lid", "Glow.intensity", AnimationCurve::Linear(0, 0, 1, 4));
  clip.SetCurve("Lid", "Glow.alpha", AnimationCurve::Linear(0, 0, 1, 1));
  // A path without an object is passed over in sampling, and CheckBindings below still returns an
  // empty text: it reports properties, not paths.
  clip.SetCurve("Missing/Child", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
  root->GetTransform()->SetLocalPosition(Vector3(5, 0, 7));
  lid->GetTransform()->SetLocalScale(Vector3(2, 2, 2));
  Glow* glow = lid->AddComponent<Glow>();

  clip.SampleAnimation(*root, 0.5f);
  EXPECT_EQ(root->GetTransform()->GetLocalPosition(), Vector3(5, 1, 7));
  EXPECT_NEAR(hinge->GetTransform()->GetLocalEulerAngles().x, 45, 1e-3f);
  EXPECT_EQ(lid->GetTransform()->GetLocalScale(), Vector3(2, 2, 2));
  EXPECT_FLOAT_EQ(glow->intensity, 2);
  // The curve gives 0.5 at half time, which SetAlpha doubles to 1.
  EXPECT_FLOAT_EQ(glow->alpha, 1);  // through the setter
  EXPECT_FLOAT_EQ(clip.GetLength(), 1);
  EXPECT_EQ(clip.CheckBindings(), "");
}

TEST_F(Clips, ScaleOnlyWrittenWhenAnimated) {
  AnimationClip clip;
  clip.SetCurve("Lid", "localScale.z", AnimationCurve::Linear(0, 1, 2, 3));
  lid->GetTransform()->SetLocalScale(Vector3(2, 2, 2));
  clip.SampleAnimation(*root, 1);
  EXPECT_EQ(lid->GetTransform()->GetLocalScale(), Vector3(2, 2, 2));
  EXPECT_FLOAT_EQ(clip.GetLength(), 2);
  // The same path and property replace the earlier curve instead of adding a binding. At time 1 of
  // 2 the new curve gives 1 + 4 / 2 = 3, while x and y keep their 2.
  clip.SetCurve("Lid", "localScale.z", AnimationCurve::Linear(0, 1, 2, 5));
  clip.SampleAnimation(*root, 1);
  EXPECT_EQ(lid->GetTransform()->GetLocalScale(), Vector3(2, 2, 3));
  ASSERT_EQ(clip.GetBindings().size(), 1u);
}

TEST_F(Clips, LengthAndEvents) {
  AnimationClip clip;
  EXPECT_EQ(clip.GetLength(), 0);
  // Added out of order on purpose: events are kept sorted by time, and the two at 0.7 keep the
  // order in which they were added.
  clip.AddEvent({0.7f, "Late", {}});
  clip.AddEvent({0.2f, "Early", 3});
  clip.AddEvent({0.7f, "AlsoLate", {}});
  ASSERT_EQ(clip.GetEvents().size(), 3u);
  EXPECT_EQ(clip.GetEvents()[0].functionName, "Early");
  EXPECT_EQ(clip.GetEvents()[1].functionName, "Late");
  EXPECT_EQ(clip.GetEvents()[2].functionName, "AlsoLate");
  // Without curves, the last event decides the length, until SetLength gives a longer one.
  EXPECT_FLOAT_EQ(clip.GetLength(), 0.7f);
  clip.SetLength(2);
  EXPECT_FLOAT_EQ(clip.GetLength(), 2);
}

TEST_F(Clips, ReadsBackWhatItWrites) {
  AnimationClip clip("spin");
  clip.SetLooping(true);
  AnimationCurve curve({{0, 0, 0, 90}, {1, 90, 90, 0}});
  curve.SetPostWrapMode(CurveWrapMode::PingPong);
  clip.SetCurve("Lid", "localEulerAngles.y", curve);
  clip.AddEvent({0.25f, "WithInt", 4});
  // A whole-number float, because comparing variants also compares the type held: reading it back
  // as int 1 would fail.
  clip.AddEvent({0.5f, "WithFloat", 1.0f});
  clip.AddEvent({0.75f, "WithText", std::string("coin")});
  clip.AddEvent({1, "Plain", {}});

  const std::optional<AnimationClip> back = AnimationClip::FromJson(JsonRecord::Write(clip));
  // Must stop the test here, since the lines below dereference the optional.
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetName(), "spin");
  EXPECT_TRUE(back->IsLooping());
  ASSERT_EQ(back->GetBindings().size(), 1u);
  EXPECT_EQ(back->GetBindings()[0].curve.GetKeys(), curve.GetKeys());
  EXPECT_EQ(back->GetBindings()[0].curve.GetPostWrapMode(), CurveWrapMode::PingPong);
  ASSERT_EQ(back->GetEvents().size(), 4u);
  EXPECT_EQ(back->GetEvents()[0].argument, MessageArg(4));
  EXPECT_EQ(back->GetEvents()[1].argument, MessageArg(1.0f));
  EXPECT_EQ(back->GetEvents()[2].argument, MessageArg(std::string("coin")));
  EXPECT_EQ(back->GetEvents()[3].argument, MessageArg());
}

TEST_F(Clips, ReadsHandWrittenContent) {
  const char* text = R"({"name": "bob", "loop": true, "bindings": [
      {"path": "Lid", "property": "localPosition.x",
       "curve": {"keys": [{"time": 0, "value": 1}, {"time": 2, "value": 1}]}}],
      "events": [{"time": 1.5, "functionName": "B", "argument": 2.5},
                 {"time": 0.5, "functionName": "A"}]})";
  const std::optional<AnimationClip> clip = AnimationClip::FromJson(text);
  ASSERT_TRUE(clip);
  // The text lists B at 1.5 first; reading sorts the events by time just as AddEvent does.
  EXPECT_EQ(clip->GetEvents()[0].functionName, "A");
  EXPECT_EQ(clip->GetEvents()[1].argument, MessageArg(2.5f));
  clip->SampleAnimation(*root, 1);
  EXPECT_FLOAT_EQ(lid->GetTransform()->GetLocalPosition().x, 1);
}

TEST_F(Clips, MalformedContentIsRefusedWithItsPlace) {
  struct Case {
    const char* text;
    const char* error;
  };
  // In order: a key without its value, a wrap mode out of range, an array as argument, text where
  // a float belongs, and JSON that breaks off. The last fails in parsing, so its message names a
  // line instead of a field path.
  const Case cases[] = {
      {R"({"bindings": [{"curve": {"keys": [{"time": 0}]}}]})", "bindings[0].curve.keys[0]"},
      {R"({"bindings": [{"curve": {"postWrapMode": 7}}]})", "wrap mode"},
      {R"({"events": [{"argument": [1]}]})", "events[0].argument"},
      {R"({"events": [{"argument": {"float": "x"}}]})", "events[0].argument.float"},
      {R"({"length": )", "line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new capture for each case, so a message from an earlier case cannot satisfy this one.
    LogCapture log;
    EXPECT_FALSE(AnimationClip::FromJson(c.text));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
  }
}

TEST_F(Clips, CheckBindingsNamesWhatCannotBeAnimated) {
  for (const char* property : {"localPosition.w", "localPosition", "Glow.colour", "Nothing.x",
                               "intensity", ".x", "Glow."}) {
    AnimationClip clip("c");
    // A valid curve goes first, so the message has to pick out the second binding.
    clip.SetCurve("", "localScale.x", AnimationCurve::Constant(0, 1, 1));
    clip.SetCurve("", property, AnimationCurve::Constant(0, 1, 1));
    EXPECT_EQ(clip.CheckBindings(),
              std::string("clip 'c' animates unknown property '") + property + "'");
    clip.SampleAnimation(*root, 0.5f);  // skipped, not fatal
  }
}

}  // namespace
}  // namespace engine
