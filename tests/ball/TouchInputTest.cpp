// The touch source on scripted fingers: taps by frames and radius, ends, the two-finger gesture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/ball/input/TouchInput.h"
#include "tests/ball/ScriptedInput.h"

namespace game {
namespace {

using engine::InputEventType;
using testing::Play;
using testing::Touch;

// Records all events of the source as text in one list, so the tests check the order between
// different kinds of events as well as their number. The digits are finger ids.
class TouchInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source = engine::GameObject::Create("GeneralInput")->AddComponent<TouchInput>();
    auto name = [](const TouchInfo& info) { return std::to_string(info.index); };
    source->OnTouchBegin.Add(
        [this, name](const TouchInfo& i) { events.push_back("begin " + name(i)); });
    source->OnTouchDrag.Add(
        [this, name](const TouchInfo& i) { events.push_back("drag " + name(i)); });
    source->OnTouchTap.Add(
        [this, name](const TouchInfo& i) { events.push_back("tap " + name(i)); });
    source->OnTouchEnd.Add(
        [this, name](const TouchInfo& i) { events.push_back("end " + name(i)); });
    source->OnDoubleTouchBegin.Add([this, name](const TouchInfo& a, const TouchInfo& b) {
      events.push_back("double begin " + name(a) + name(b));
    });
    source->OnDoubleTouchDrag.Add([this, name](const TouchInfo& a, const TouchInfo& b) {
      events.push_back("double drag " + name(a) + name(b));
    });
    // The finger that remains comes as a pointer and is null when both have lifted, so it must be
    // tested before use.
    source->OnDoubleTouchEnd.Add([this, name](const TouchInfo* remaining) {
      events.push_back("double end " + (remaining ? name(*remaining) : std::string("none")));
    });
  }

  // The events of the next frame only.
  std::vector<std::string> Frame() {
    events.clear();
    engine.RunFrame();
    return events;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  engine::Engine engine;
  TouchInput* source = nullptr;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// A tap needs at most 10 frames between begin and end, and movement below radius + 2 x variance.
// For 4 and 1 that is 6: 5 and 5.5 pass, while 6 and 7 don't. With no contact size the limit is 0,
// and even a touch that never moves is no tap.
TEST_F(TouchInputTest, TapNeedsAShortStillTouch) {
  struct Case {
    const char* name;
    int endFrame;
    float movedX;     // from the start, reached a frame before the end
    float lastStepX;  // moved in the end frame itself
    float radius;
    float variance;
    bool tap;
  };
  const Case cases[] = {
      {"still, 10 frames", 10, 0, 0, 4, 1, true},
      {"still, 11 frames", 11, 0, 0, 4, 1, false},
      {"no contact size", 3, 0, 0, 0, 0, false},
      {"drifted within radius + 2 variance", 4, 5, 0, 4, 1, true},
      {"drifted beyond it", 4, 7, 0, 4, 1, false},
      {"last step as long as the radius", 4, 0, 6, 4, 1, false},
      {"last step shorter", 4, 0, 5.5f, 4, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play({Touch(0, InputEventType::TouchBegin, 0, 100, 100, c.radius, c.variance),
          Touch(1, InputEventType::TouchMove, 0, 100 + c.movedX, 100, c.radius, c.variance),
          Touch(c.endFrame, InputEventType::TouchEnd, 0, 100 + c.movedX + c.lastStepX, 100,
                c.radius, c.variance)});
    // Script frames count from the Play call, so this runs frames 0 to endFrame - 1 and leaves the
    // end frame for the next call.
    Frames(c.endFrame);
    const Events end = Frame();
    EXPECT_EQ(end, c.tap ? Events({"tap 0", "end 0"}) : Events({"end 0"}));
    // The press record must go with the finger; the next case uses finger 0 again.
    EXPECT_TRUE(source->infoForMouseDownDictionary.empty());
  }
}

// No move is scripted, yet each frame between begin and end reports a drag, so listeners can't
// take a drag as proof of movement.
TEST_F(TouchInputTest, RestingFingerDragsEveryFrame) {
  Play({Touch(0, InputEventType::TouchBegin, 3, 10, 10),
        Touch(3, InputEventType::TouchEnd, 3, 10, 10)});
  EXPECT_EQ(Frame(), Events({"begin 3"}));
  EXPECT_EQ(Frame(), Events({"drag 3"}));
  EXPECT_EQ(Frame(), Events({"drag 3"}));
  EXPECT_EQ(Frame(), Events({"end 3"}));
  EXPECT_EQ(Frame(), Events());
}

// This touch is short, still and has a contact size, so it would be a tap if it ended normally.
// Only the cancel prevents that.
TEST_F(TouchInputTest, CancelledTouchEndsWithoutTap) {
  Play({Touch(0, InputEventType::TouchBegin, 0, 10, 10, 5, 1),
        Touch(1, InputEventType::TouchCancel, 0, 10, 10, 5, 1)});
  Frame();
  EXPECT_EQ(Frame(), Events({"end 0"}));
  EXPECT_TRUE(source->infoForMouseDownDictionary.empty());
}

// Within a frame the events of single fingers come before the gesture's. A third finger doesn't
// change the pair 0 and 1. When finger 1 lifts, the gesture ends in that frame, and the pair 0 and
// 2 begins only in the following one.
TEST_F(TouchInputTest, TwoFingerGestureFollowsTheFirstTwoFingers) {
  Play({Touch(0, InputEventType::TouchBegin, 0, 10, 10),
        Touch(0, InputEventType::TouchBegin, 1, 50, 50),
        Touch(2, InputEventType::TouchBegin, 2, 90, 90),
        Touch(3, InputEventType::TouchEnd, 1, 50, 50)});
  EXPECT_EQ(Frame(), Events({"begin 0", "begin 1", "double begin 01"}));
  EXPECT_EQ(Frame(), Events({"drag 0", "drag 1", "double drag 01"}));
  EXPECT_EQ(Frame(), Events({"drag 0", "drag 1", "begin 2", "double drag 01"}));
  // The second finger lifts with three down: the first stays; the next frame starts afresh.
  EXPECT_EQ(Frame(), Events({"drag 0", "end 1", "drag 2", "double end 0"}));
  EXPECT_EQ(Frame(), Events({"drag 0", "drag 2", "double begin 02"}));
}

TEST_F(TouchInputTest, GestureEndsWithoutRemainingFingerWhenBothLift) {
  Play({Touch(0, InputEventType::TouchBegin, 0, 10, 10),
        Touch(0, InputEventType::TouchBegin, 1, 50, 50),
        Touch(1, InputEventType::TouchEnd, 0, 10, 10),
        Touch(1, InputEventType::TouchEnd, 1, 50, 50)});
  Frame();
  EXPECT_EQ(Frame(), Events({"end 0", "end 1", "double end none"}));
  EXPECT_EQ(Frame(), Events());
}

// Press records are keyed by finger id. A second begin without an end between them overwrites the
// first, so the later position counts.
TEST_F(TouchInputTest, SameFingerBeginningAgainReplacesItsPressRecord) {
  engine::Touch touch;
  touch.fingerId = 4;
  touch.position = {10, 10};
  source->VerifyTouchBegin(touch);
  touch.position = {60, 70};
  source->VerifyTouchBegin(touch);
  ASSERT_EQ(source->infoForMouseDownDictionary.size(), 1u);
  EXPECT_EQ(source->infoForMouseDownDictionary.at(4).position, engine::Vector2(60, 70));
}

// With no touches at all, a lookup returns a default touch: finger 0, phase Began, position (0,
// 0). Callers can't tell it from a real touch by its fields.
TEST_F(TouchInputTest, MissingTouchIsReportedAndEmpty) {
  engine::LogCapture log;
  const engine::Touch touch = TouchInput::GetActiveTouch(0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "WARNING!  Something went wrong when checking touches!"));
  EXPECT_EQ(touch.fingerId, 0);
  EXPECT_EQ(touch.phase, engine::TouchPhase::Began);
  EXPECT_EQ(TouchInput::GetTouchForFingerID(7).position, engine::Vector2(0, 0));
}

TEST(TouchInfoTest, TextListsIndexPositionAndFrame) {
  // The variable hides the namespace only for plain uses: before a :: the language looks up just
  // namespaces and types, so engine::TouchPhase still works.
  engine::Engine engine;
  engine.RunFrame();
  const TouchInfo info(2, {1.5f, -3}, engine::TouchPhase::Moved);
  EXPECT_EQ(info.ToString(), "index:2 position:(1.50, -3.00) frameCount:1");
}

}  // namespace
}  // namespace game
