// What the game reads through Input while an overlay captures the pointer in the input poll.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Stands in for an overlay: captures in the chosen frames, from a poll after the InputSystem's.
class Capturer final : public EngineSystem {
 public:
  void OnPollInput() override {
    if (frames.count(frame++) != 0) Input::System().CapturePointer();
  }
  std::set<int> frames;

 private:
  int frame = 0;
};

void Play(const std::string& json) {
  auto script = InputScript::Parse(json);
  ASSERT_TRUE(script);
  Input::System().PlayScript(*script);
}

class PointerCaptureTest : public ::testing::Test {
 protected:
  PointerCaptureTest() {
    Input::System();
    engine.AddSystem(&capturer);
  }

  Engine engine;
  Capturer capturer;
};

// Button 0 as the game saw it in one frame: 'D' down, 'H' held, 'U' up, '-' nothing.
std::string GameButton() {
  std::string seen;
  if (Input::GetMouseButtonDown(0)) seen += 'D';
  if (Input::GetMouseButton(0)) seen += 'H';
  if (Input::GetMouseButtonUp(0)) seen += 'U';
  return seen.empty() ? "-" : seen;
}

TEST(PointerCaptureOwnershipTest, PressesBelongToWhoeverHadThePointerWhenTheyBegan) {
  struct Case {
    const char* name;
    const char* script;
    std::set<int> captured;
    std::vector<std::string> game;  // per frame
  };
  const char* const CLICK = R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 5, "y": 5},
                                {"frame": 1, "type": "mouseUp", "button": 0},
                                {"frame": 3, "type": "mouseDown", "button": 0},
                                {"frame": 4, "type": "mouseUp", "button": 0}])";
  const char* const HOLD = R"([{"frame": 0, "type": "mouseDown", "button": 0},
                               {"frame": 3, "type": "mouseUp", "button": 0}])";
  const char* const QUICK = R"([{"frame": 0, "type": "mouseDown", "button": 0},
                                {"frame": 0, "type": "mouseUp", "button": 0}])";
  const Case cases[] = {
      {"uncaptured", CLICK, {}, {"DH", "U", "-", "DH", "U"}},
      // The capture lasts its frame; the next press is the game's again.
      {"click captured", CLICK, {0}, {"-", "-", "-", "DH", "U"}},
      // Ending the capture mid-press hands over neither a hold nor a release without its press.
      {"capture ends mid-press", HOLD, {0}, {"-", "-", "-", "-"}},
      // The game's press ends for it once, when the capture starts; the real release is not a
      // second one.
      {"capture starts mid-press", HOLD, {1}, {"DH", "U", "-", "-"}},
      {"released under the capture", HOLD, {1, 2, 3}, {"DH", "U", "-", "-"}},
      {"press and release in one frame", QUICK, {}, {"DU", "-"}},
      {"press and release in one captured frame", QUICK, {0}, {"-", "-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Capturer capture;
    capture.frames = c.captured;
    Engine engine;
    Input::System();
    engine.AddSystem(&capture);
    Play(c.script);
    for (size_t frame = 0; frame < c.game.size(); ++frame) {
      engine.RunFrame();
      EXPECT_EQ(GameButton(), c.game[frame]) << "frame " << frame;
    }
  }
}

TEST_F(PointerCaptureTest, TheCapturingSideStillReadsTheRawPress) {
  capturer.frames = {0};
  Play(R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 30, "y": 40}])");
  engine.RunFrame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  const InputState& raw = Input::System().State();
  EXPECT_TRUE(raw.GetMouseButtonDown(0));
  EXPECT_EQ(Vector2(raw.MousePosition()), Vector2(30, 40));
}

TEST_F(PointerCaptureTest, WheelAndMouseAxesGoQuietButKeysStayWithTheGame) {
  capturer.frames = {1};
  Play(R"([{"frame": 0, "type": "mouseMove", "x": 10, "y": 0},
           {"frame": 0, "type": "mouseWheel", "dx": 0, "dy": 1},
           {"frame": 1, "type": "mouseMove", "x": 20, "y": 0},
           {"frame": 1, "type": "mouseWheel", "dx": 0, "dy": 1},
           {"frame": 1, "type": "keyDown", "key": "Space"},
           {"frame": 1, "type": "keyDown", "key": "RightArrow"}])");
  engine.RunFrame();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 1);
  EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 1);
  engine.RunFrame();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 0);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
  EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 0);
  EXPECT_FLOAT_EQ(Input::System().State().GetAxisRaw("Mouse X"), 1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  EXPECT_EQ(Vector2(Input::MousePosition()), Vector2(20, 0));
}

TEST_F(PointerCaptureTest, FingersFollowTheSameOwnership) {
  Input::SetSimulateMouseWithTouches(false);
  // Finger 0 is the game's when the capture starts in frame 1; finger 1 begins under it and
  // stays down after it ends.
  capturer.frames = {1};
  Play(R"([{"frame": 0, "type": "touchBegin", "finger": 0, "x": 10, "y": 10},
           {"frame": 1, "type": "touchBegin", "finger": 1, "x": 50, "y": 50},
           {"frame": 2, "type": "touchMove", "finger": 1, "x": 60, "y": 50},
           {"frame": 3, "type": "touchEnd", "finger": 0, "x": 10, "y": 10},
           {"frame": 3, "type": "touchEnd", "finger": 1, "x": 60, "y": 50},
           {"frame": 4, "type": "touchBegin", "finger": 0, "x": 10, "y": 10}])");
  struct Seen {
    int fingerId;
    TouchPhase phase;
  };
  const std::vector<std::vector<Seen>> frames = {
      {{0, TouchPhase::Began}}, {{0, TouchPhase::Canceled}}, {}, {}, {{0, TouchPhase::Began}},
  };
  for (size_t frame = 0; frame < frames.size(); ++frame) {
    SCOPED_TRACE(frame);
    engine.RunFrame();
    ASSERT_EQ(Input::TouchCount(), static_cast<int>(frames[frame].size()));
    for (size_t i = 0; i < frames[frame].size(); ++i) {
      const Touch touch = Input::GetTouch(static_cast<int>(i));
      EXPECT_EQ(touch.fingerId, frames[frame][i].fingerId);
      EXPECT_EQ(touch.phase, frames[frame][i].phase);
    }
  }
  EXPECT_EQ(Input::System().State().TouchCount(), 1);
}

}  // namespace
}  // namespace engine
