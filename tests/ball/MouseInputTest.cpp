// The mouse source on scripted buttons: clicks by frames and travel, drags, moves and presence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/ball/input/MouseInput.h"
#include "tests/ball/ScriptedInput.h"

namespace game {
namespace {

using engine::InputEventType;
using engine::Vector2;
using testing::Mouse;
using testing::MousePresence;
using testing::Play;
using Events = std::vector<std::string>;

// Puts one MouseInput on a fresh object and logs its callbacks by name and button index. Tests
// script the mouse with Play, then step with Frame and compare the log.
class MouseInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source = engine::GameObject::Create("GeneralInput")->AddComponent<MouseInput>();
    auto record = [this](const char* what) {
      return [this, what](const MouseButtonInfo& info) {
        events.push_back(std::string(what) + " " + std::to_string(info.index));
        // Button and move callbacks add one delta per event, so the two lists line up in frames
        // without a wheel event, which adds no delta.
        deltas.push_back(info.deltaPosition);
      };
    };
    source->OnMouseButtonDown.Add(record("down"));
    source->OnMouseButtonDrag.Add(record("drag"));
    source->OnMouseButtonTap.Add(record("tap"));
    source->OnMouseButtonUp.Add(record("up"));
    source->OnMouseMove.Add(record("move"));
    source->OnMouseScrollWheel.Add([this](const Vector2&) { events.push_back("wheel"); });
  }

  // Clears both logs before stepping, so the result holds one frame's events in the order they
  // were raised.
  Events Frame() {
    events.clear();
    deltas.clear();
    engine.RunFrame();
    return events;
  }

  engine::Engine engine;
  MouseInput* source = nullptr;
  Events events;
  std::vector<Vector2> deltas;
};

// Both limits are inclusive: 20 frames and 10 px still give a tap, while 21 frames or 11 px give a
// plain up.
TEST_F(MouseInputTest, ClickNeedsAShortPressNearItsStart) {
  struct Case {
    const char* name;
    int upFrame;
    float travel;
    bool tap;
  };
  const Case cases[] = {
      {"20 frames, 10 px", 20, 10, true},
      {"21 frames", 21, 0, false},
      {"11 px away", 5, 11, false},
      {"same frame as the next", 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play({Mouse(0, InputEventType::MouseDown, 0, 100, 100),
          Mouse(c.upFrame, InputEventType::MouseUp, 0, 100 + c.travel, 100)});
    // The pointer jumps between the cases; its moves are not the point here.
    auto withoutMoves = [](Events e) {
      // Moves are logged with index -1, as they belong to no button.
      std::erase(e, "move -1");
      return e;
    };
    EXPECT_EQ(withoutMoves(Frame()), Events({"down 0", "drag 0"}));
    // The press took frame 0, so this runs frames 1 to upFrame - 1 and the next Frame call is the
    // release. With upFrame 20 that is 19 held frames; with upFrame 1 it is none.
    for (int i = 1; i < c.upFrame; ++i) Frame();
    EXPECT_EQ(withoutMoves(Frame()), c.tap ? Events({"tap 0", "up 0"}) : Events({"up 0"}));
    // The press record must go on release, whether or not it counted as a tap, or it would leak
    // into the next case.
    EXPECT_TRUE(source->infoForMouseDownDictionary.empty());
  }
}

TEST_F(MouseInputTest, EveryButtonAndTheWheelAreReported) {
  engine::InputEvent wheel;
  wheel.frame = 1;
  wheel.type = InputEventType::MouseWheel;
  wheel.delta = {0, 1};
  Play({Mouse(0, InputEventType::MouseDown, 2, 10, 10), wheel,
        Mouse(2, InputEventType::MouseUp, 2, 10, 10)});
  EXPECT_EQ(Frame(), Events({"down 2", "drag 2"}));
  // Button 2 is still held here, so its drag comes ahead of the wheel in the same frame.
  EXPECT_EQ(Frame(), Events({"drag 2", "wheel"}));
  EXPECT_EQ(Frame(), Events({"tap 2", "up 2"}));
}

TEST_F(MouseInputTest, NothingWithoutAMouseAndNoMovementOnItsFirstFrame) {
  Frame();
  EXPECT_EQ(Frame(), Events());
  Play({Mouse(0, InputEventType::MouseMove, 0, 300, 200),
        Mouse(1, InputEventType::MouseDown, 0, 300, 200),
        Mouse(2, InputEventType::MouseMove, 0, 310, 205), MousePresence(3, false)});
  EXPECT_EQ(Frame(), Events());  // first frame with the mouse: no movement yet
  EXPECT_EQ(Frame(), Events({"down 0", "drag 0"}));
  EXPECT_EQ(deltas, std::vector<Vector2>({{0, 0}, {0, 0}}));
  EXPECT_EQ(Frame(), Events({"drag 0", "move -1"}));
  // From (300, 200) to (310, 205) is (10, 5), and the drag and the move both carry it.
  EXPECT_EQ(deltas, std::vector<Vector2>({{10, 5}, {10, 5}}));
  EXPECT_EQ(Frame(), Events());  // the mouse went away while held
}

}  // namespace
}  // namespace game
