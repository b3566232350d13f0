// The polling API driven by scripted input through whole frames of an engine.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Gives each test an engine of its own and drives it with JSON scripts. Play hands the parsed
// script to Input::System(), Frame runs one engine frame, and the test then reads the static Input
// calls. The first Frame after Play applies script frame 0, so after n calls the state is that of
// script frame n - 1.
class ScriptedInputTest : public ::testing::Test {
 protected:
  // ASSERT_TRUE returns from Play but not from the test, so after a script that fails to parse the
  // test goes on without one. Look at that failure first.
  void Play(const std::string& json) {
    auto script = InputScript::Parse(json);
    ASSERT_TRUE(script);
    Input::System().PlayScript(*script);
  }
  void Frame() { engine.RunFrame(); }

  Engine engine;
};

TEST_F(ScriptedInputTest, TouchGoesThroughItsPhasesWithDeltas) {
  Play(R"([
    {"frame": 0, "type": "touchBegin", "finger": 0, "x": 100, "y": 200, "radius": 8, "radiusVariance": 2},
    {"frame": 1, "type": "touchMove", "finger": 0, "x": 110, "y": 195, "radius": 8, "radiusVariance": 2},
    {"frame": 3, "type": "touchEnd", "finger": 0, "x": 110, "y": 195, "radius": 8, "radiusVariance": 2}
  ])");
  struct Expected {
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
  };
  // Row i is the state after script frame i. The delta is the change since the frame before: (110,
  // 195) - (100, 200) = (10, -5). The script has nothing for frame 2, so the finger turns
  // Stationary there, and it ends in frame 3 where it already was, so both deltas are zero.
  const std::vector<Expected> frames = {
      {TouchPhase::Began, {100, 200}, {0, 0}},
      {TouchPhase::Moved, {110, 195}, {10, -5}},
      {TouchPhase::Stationary, {110, 195}, {0, 0}},
      {TouchPhase::Ended, {110, 195}, {0, 0}},
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    const Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_EQ(touch.phase, frames[i].phase);
    EXPECT_EQ(touch.position, frames[i].position);
    EXPECT_EQ(touch.deltaPosition, frames[i].delta);
    EXPECT_FLOAT_EQ(touch.radius, 8);
    EXPECT_FLOAT_EQ(touch.radiusVariance, 2);
  }
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(ScriptedInputTest, TypedTextHoldsForItsFrameAndMarksTextAsDelivered) {
  EXPECT_FALSE(Input::TextInputDelivered());
  Play(R"([
    {"frame": 0, "type": "keyDown", "key": "A"},
    {"frame": 1, "type": "text", "text": "\u00e9"},
    {"frame": 1, "type": "text", "text": "t\u00e9"}
  ])");
  Frame();
  EXPECT_EQ(Input::InputString(), "");
  EXPECT_FALSE(Input::TextInputDelivered());
  Frame();
  EXPECT_EQ(Input::InputString(), "\u00e9t\u00e9");
  EXPECT_TRUE(Input::TextInputDelivered());
  Frame();
  // Without a text event the string is empty again, but the flag does not go back to false.
  EXPECT_EQ(Input::InputString(), "");
  EXPECT_TRUE(Input::TextInputDelivered());
}

TEST_F(ScriptedInputTest, CancelledTouchReportsCanceledOnceThenLeaves) {
  Play(R"([
    {"frame": 0, "type": "touchBegin", "finger": 0, "x": 10, "y": 10},
    {"frame": 0, "type": "touchBegin", "finger": 1, "x": 50, "y": 50},
    {"frame": 2, "type": "touchCancel", "finger": 1, "x": 60, "y": 50}
  ])");
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  Frame();
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  // The cancel event carries a position too, and it counts as movement: 60 - 50 = 10 in x.
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(10, 0));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(ScriptedInputTest, TouchEndingInItsFirstFrameIsSeenAsBeganThenEnded) {
  // A quick tap inside one frame must not vanish before the game saw it begin.
  Play(R"([
    {"frame": 0, "type": "touchBegin", "finger": 3, "x": 5, "y": 5},
    {"frame": 0, "type": "touchEnd", "finger": 3, "x": 7, "y": 5}
  ])");
  // Both events are applied in this frame, so the position is already that of the end event, (7,
  // 5), while the phase is held at Began. Ended follows one frame later although the script has no
  // event there, and the touch leaves after that.
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(7, 5));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(ScriptedInputTest, TouchesDriveTheMouseOnlyWhileSimulationIsOn) {
  Play(R"([
    {"frame": 0, "type": "touchBegin", "finger": 0, "x": 30, "y": 40},
    {"frame": 0, "type": "touchBegin", "finger": 1, "x": 90, "y": 90},
    {"frame": 1, "type": "touchMove", "finger": 1, "x": 95, "y": 90},
    {"frame": 2, "type": "touchEnd", "finger": 0, "x": 35, "y": 40},
    {"frame": 4, "type": "touchBegin", "finger": 2, "x": 1, "y": 1}
  ])");
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), Vector3(30, 40, 0));
  Frame();
  // Only the first finger stands in for the mouse.
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), Vector3(30, 40, 0));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::MousePosition(), Vector3(35, 40, 0));
  // Turned off before script frames 3 and 4, so the new finger 2 counts as a touch but presses no
  // button. Finger 0 has left by then; the two touches are fingers 1 and 2.
  Input::SetSimulateMouseWithTouches(false);
  Frame();
  Frame();
  EXPECT_EQ(Input::TouchCount(), 2);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(ScriptedInputTest, SingleTouchModeIgnoresFurtherFingers) {
  // Finger 0 is already down when finger 1 begins, so that begin is dropped. The move in frame 2
  // must not bring finger 1 in either, since its touch was not accepted.
  Input::SetMultiTouchEnabled(false);
  Play(R"([
    {"frame": 0, "type": "touchBegin", "finger": 0, "x": 1, "y": 1},
    {"frame": 1, "type": "touchBegin", "finger": 1, "x": 2, "y": 2},
    {"frame": 2, "type": "touchMove", "finger": 1, "x": 3, "y": 3}
  ])");
  for (int i = 0; i < 3; ++i) {
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  }
}

TEST_F(ScriptedInputTest, MouseButtonsPositionWheelAndAxes) {
  Play(R"([
    {"frame": 0, "type": "mouseMove", "x": 100, "y": 100},
    {"frame": 1, "type": "mouseDown", "button": 1, "x": 120, "y": 90},
    {"frame": 2, "type": "mouseWheel", "dx": 0, "dy": -2},
    {"frame": 2, "type": "mouseMove", "x": 120, "y": 90, "dx": 40, "dy": 10},
    {"frame": 3, "type": "mouseUp", "button": 1},
    {"frame": 4, "type": "mouseDown", "button": 0},
    {"frame": 4, "type": "mouseUp", "button": 0}
  ])");
  EXPECT_FALSE(Input::MousePresent());
  Frame();
  EXPECT_TRUE(Input::MousePresent());
  EXPECT_EQ(Input::MousePosition(), Vector3(100, 100, 0));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  // Without a reported dx and dy the axes come from the change in position, scaled by 0.1: x goes
  // from 100 to 120, so 20 * 0.1 = 2, and y from 100 to 90, so -10 * 0.1 = -1.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, -2));
  // Reported movement wins over the position change: a locked cursor does not move.
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 4.0f);
  // dx 40 and dy 10 give 4 and 1 with the same factor of 0.1, although the position is (120, 90)
  // as in the frame before.
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), 1.0f);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));
  // With no movement in this frame the mouse axis is zero at once; it does not fall back step by
  // step as the key axes do.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  Frame();
  // A click inside one frame is both a press and a release.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(ScriptedInputTest, KeysAreDownAndUpForExactlyOneFrame) {
  Play(R"([
    {"frame": 0, "type": "keyDown", "key": "R"},
    {"frame": 1, "type": "keyDown", "key": "R"},
    {"frame": 2, "type": "keyUp", "key": "R"}
  ])");
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::R));
  EXPECT_TRUE(Input::GetKey(KeyCode::R));
  Frame();
  // A repeated down of a held key is no new press.
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::R));
  EXPECT_TRUE(Input::GetKey(KeyCode::R));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::R));
  EXPECT_FALSE(Input::GetKey(KeyCode::R));
  EXPECT_FALSE(Input::GetKey(KeyCode::P));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::R));
}

TEST_F(ScriptedInputTest, DigitalAxesRampReverseFromZeroAndFallBack) {
  // 60 frames per second, sensitivity and gravity 3: 0.05 per frame.
  Play(R"([
    {"frame": 0, "type": "keyDown", "key": "RightArrow"},
    {"frame": 0, "type": "keyDown", "key": "W"},
    {"frame": 10, "type": "keyUp", "key": "RightArrow"},
    {"frame": 10, "type": "keyDown", "key": "A"},
    {"frame": 12, "type": "keyUp", "key": "A"},
    {"frame": 12, "type": "keyUp", "key": "W"},
    {"frame": 12, "type": "keyDown", "key": "S"}
  ])");
  // Ten calls run script frames 0 to 9 with the keys held in each: 10 * 0.05 = 0.5.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5f);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  Frame();
  // Script frame 10 swaps RightArrow for A. The value drops from 0.5 to zero first and then takes
  // one step, giving -0.05; without that drop it would be 0.45.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-5f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
  Frame();
  Frame();
  // A is still held in script frame 11, which gives -0.10, and after its release in frame 12 the
  // value falls back one step to -0.05.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-5f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  // W was held for twelve frames, 0 to 11, so this axis stood at 0.6. Changing to S in frame 12
  // restarts it from zero.
  EXPECT_NEAR(Input::GetAxis("Vertical"), -0.05f, 1e-5f);
  Frame();
  // The last step back has to end at zero itself. EXPECT_FLOAT_EQ leaves almost no tolerance
  // around zero, so a small rounding remainder would fail here.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(ScriptedInputTest, CallerErrorsAreLoggedNotFatal) {
  LogCapture log;
  EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
  // Code that asks for the same unknown axis again must not flood the log: the second call returns
  // 0 without a second error.
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Jump\""));
  const Touch none = Input::GetTouch(0);
  // An index out of range gives back a touch with fingerId 0, which a real finger can also have,
  // so callers have to check TouchCount first.
  EXPECT_EQ(none.fingerId, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "touch index 0 out of range"));
  EXPECT_FALSE(Input::GetMouseButton(7));

  // One touch per finger and frame: a written script that reuses a finger too early is told so.
  Play(R"([
    {"frame": 0, "type": "touchBegin", "finger": 0, "x": 1, "y": 1},
    {"frame": 1, "type": "touchBegin", "finger": 0, "x": 2, "y": 2},
    {"frame": 2, "type": "touchEnd", "finger": 0, "x": 1, "y": 1},
    {"frame": 2, "type": "touchBegin", "finger": 0, "x": 3, "y": 3}
  ])");
  Frame();
  Frame();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "touch 0 began while down"));
  Frame();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "touch 0 began again in the frame it ended"));
  // One touch is left, at the position of its end event. The rejected begins at (2, 2) and (3, 3)
  // changed neither the count nor the position.
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(1, 1));
}

TEST_F(ScriptedInputTest, RecordedInputReplaysToTheSameStates) {
  Play(R"([
    {"frame": 0, "type": "touchBegin", "finger": 0, "x": 10, "y": 20, "radius": 4},
    {"frame": 1, "type": "touchMove", "finger": 0, "x": 15, "y": 25, "radius": 4},
    {"frame": 1, "type": "keyDown", "key": "LeftShift"},
    {"frame": 2, "type": "mouseWheel", "dx": 0, "dy": 1},
    {"frame": 3, "type": "touchCancel", "finger": 0, "x": 15, "y": 25},
    {"frame": 3, "type": "keyUp", "key": "LeftShift"}
  ])");
  // Puts the state after a frame into one string, so that frames can be compared whole. It reads
  // the static Input calls and no engine, so it serves both the live run and the replay.
  auto snapshot = [] {
    std::string s;
    for (int i = 0; i < Input::TouchCount(); ++i) {
      const Touch t = Input::GetTouch(i);
      s += std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) + "@" +
           std::to_string(t.position.x) + "," + std::to_string(t.position.y) + " ";
    }
    s += Input::GetKey(KeyCode::LeftShift) ? "shift " : "";
    s += Input::GetMouseButton(0) ? "button " : "";
    s += std::to_string(Input::MouseScrollDelta().y);
    return s;
  };
  // Started before the first frame so that the recording's frame numbers match those of the
  // script.
  Input::System().StartRecording();
  std::vector<std::string> live;
  // Five frames cover script frames 0 to 3 and one more, in which the cancelled touch has to be
  // gone.
  for (int i = 0; i < 5; ++i) {
    Frame();
    live.push_back(snapshot());
  }
  const InputScript recorded = Input::System().StopRecording();
  EXPECT_EQ(recorded.LastFrame(), 3);

  auto reparsed = InputScript::Parse(recorded.ToJson());
  ASSERT_TRUE(reparsed);
  EXPECT_EQ(reparsed->events, recorded.events);

  Engine replayEngine;
  Input::System().PlayScript(*reparsed);
  for (int i = 0; i < 5; ++i) {
    replayEngine.RunFrame();
    EXPECT_EQ(snapshot(), live[static_cast<size_t>(i)]) << "frame " << i;
  }
  EXPECT_FALSE(Input::System().IsPlayingScript());
}

TEST_F(ScriptedInputTest, FedEventsApplyInTheNextPollAfterTheScriptAndAreRecorded) {
  Play(R"([{"frame": 0, "type": "touchBegin", "finger": 0, "x": 10, "y": 20}])");
  Input::System().StartRecording();
  // Fed before the poll of frame 0: applied there, after the script's event of that frame.
  Input::System().Feed(InputEvent::Touch(0, InputEventType::TouchBegin, 9, {30, 40}));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  // The script's finger comes first in the list, which shows that its event was applied before the
  // fed one.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 9);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  // Fed during a frame (as a component does): seen from the next one, once.
  Input::System().Feed(InputEvent::Touch(0, InputEventType::TouchMove, 9, {35, 40}));
  Frame();
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(35, 40));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  Frame();
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  const InputScript recorded = Input::System().StopRecording();
  ASSERT_EQ(recorded.events.size(), 3u);
  EXPECT_EQ(recorded.events[1].fingerId, 9);
  // The event was fed with 0 as its first argument, but the recording holds frame 1, where it took
  // effect, so a replay applies it at the same point.
  EXPECT_EQ(recorded.events[2].frame, 1) << "recorded on the frame it was applied";
  EXPECT_EQ(recorded.events[2].position, Vector2(35, 40));
}

TEST_F(ScriptedInputTest, ScriptedPauseReachesComponentsOnItsFramesAndReplaysWhenRecorded) {
  struct PauseListener : Component {
    std::vector<std::pair<uint64_t, bool>> calls;  // frame count, paused
    void OnApplicationPause(bool paused) override {
      calls.emplace_back(Time::FrameCount(), paused);
    }
  };
  // Time::FrameCount need not start at 0 with the script, so the counts are noted as the frames
  // run and the expected calls are built from them.
  struct Run {
    std::vector<std::pair<uint64_t, bool>> calls;
    std::vector<uint64_t> frames;  // frame count after each frame of the script
  };
  // Plays a script for seven frames and expects the pause on frame 2 and the return on frame 5.
  auto play = [](Engine& target, const InputScript& script) {
    auto* listener = GameObject::Create("listener")->AddComponent<PauseListener>();
    Input::System().PlayScript(script);
    Run run;
    for (int i = 0; i < 7; ++i) {
      // Frames keep running while the application is paused. Without that the scripted return on
      // frame 5 would not be reached.
      target.RunFrame();
      run.frames.push_back(Time::FrameCount());
      if (i == 2) {
        EXPECT_TRUE(target.IsApplicationPaused());
        // A finger held when the application goes away is cancelled.
        EXPECT_EQ(Input::TouchCount(), 1);
        // ASSERT_EQ cannot be used here because it returns void and this lambda returns a Run, so
        // the count is tested again before GetTouch(0).
        if (Input::TouchCount() == 1) {
          EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
        }
      }
    }
    EXPECT_FALSE(target.IsApplicationPaused());
    run.calls = listener->calls;
    return run;
  };
  auto written = InputScript::Parse(R"([
    {"frame": 0, "type": "touchBegin", "finger": 0, "x": 10, "y": 10},
    {"frame": 2, "type": "applicationPause", "paused": true},
    {"frame": 3, "type": "applicationPause", "paused": true},
    {"frame": 5, "type": "applicationPause", "paused": false}
  ])");
  ASSERT_TRUE(written);

  Input::System().StartRecording();
  const Run live = play(engine, *written);
  const InputScript recorded = Input::System().StopRecording();
  // Three pause events lead to two calls: the listener hears of changes, and the pause repeated on
  // frame 3 is none.
  const std::vector<std::pair<uint64_t, bool>> expected = {{live.frames[2], true},
                                                           {live.frames[5], false}};
  EXPECT_EQ(live.calls, expected);
  // The repeated pause changed nothing, so the recording holds one pause and one return.
  std::vector<std::pair<int, bool>> recordedPauses;
  for (const InputEvent& event : recorded.events) {
    if (event.type == InputEventType::ApplicationPause) {
      recordedPauses.emplace_back(event.frame, event.paused);
    }
  }
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(recordedPauses, (std::vector<std::pair<int, bool>>{{2, true}, {5, false}}));

  auto reparsed = InputScript::Parse(recorded.ToJson());
  ASSERT_TRUE(reparsed);
  Engine replayEngine;
  // The replay's calls are compared with its own frame counts, as those of the live run need not
  // match.
  const Run replay = play(replayEngine, *reparsed);
  EXPECT_EQ(replay.calls, (std::vector<std::pair<uint64_t, bool>>{{replay.frames[2], true},
                                                                  {replay.frames[5], false}}));
}

}  // namespace
}  // namespace engine
