// Reading, recording and writing input scripts: malformed files are refused with a short reason
// that names the event, and what a script cannot hold is never written.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Each row is parsed under its own log capture, so an error from an earlier row cannot satisfy a
// later one. Events are counted from 0, and the reason adds the frame once that has been read: a
// bad key in the second event gives "event 1, frame 0", while a missing frame gives just "event
// 0".
TEST(InputScriptTest, MalformedScriptsAreRefusedWithTheReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // The numeric rows sit at different limits. 99999999999 is too big for a 32-bit int, and
  // 18446744073709551615 is the largest unsigned 64-bit value, so it does not fit a signed 64-bit
  // integer either. A float ends near 3.4e38, so -3.5e38 is just outside, while 1e400 is beyond
  // even a double and already fails in the JSON parser.
  const Case cases[] = {
      {"{", "not valid JSON"},
      {R"({"frame": 0})", "expected an array"},
      {R"([{"type": "keyDown", "key": "A"}])", "event 0: missing \"frame\""},
      {R"([{"frame": -1, "type": "keyDown", "key": "A"}])", "\"frame\" is negative"},
      {R"([{"frame": 1.5, "type": "keyDown", "key": "A"}])", "\"frame\" is not an integer"},
      {R"([{"frame": 0, "type": "tap"}])", "unknown \"type\" \"tap\""},
      {R"([{"frame": 0, "type": "keyDown", "key": "A"}, {"frame": 0, "type": "keyUp", "key": "Hyper"}])",
       "event 1, frame 0: unknown \"key\" \"Hyper\""},
      {R"([{"frame": 0, "type": "touchBegin", "finger": 0, "x": 1}])", "missing \"y\""},
      {R"([{"frame": 0, "type": "touchEnd", "finger": -1, "x": 1, "y": 1}])",
       "\"finger\" is negative"},
      {R"([{"frame": 0, "type": "mouseMove", "x": "1", "y": 2}])", "\"x\" is not a number"},
      {R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 1}])", "missing \"y\""},
      {R"([{"frame": 0, "type": "mousePresence", "present": 1}])", "not a boolean"},
      {R"([{"frame": 0, "type": "text"}])", "missing \"text\""},
      {R"([{"frame": 0, "type": "text", "text": 5}])", "\"text\" is not a string"},
      {R"([{"frame": 99999999999, "type": "keyDown", "key": "A"}])", "\"frame\" is out of range"},
      {R"([{"frame": 0, "type": "applicationPause"}])", "missing \"paused\""},
      {R"([{"frame": 0, "type": "applicationPause", "paused": "true"}])",
       "\"paused\" is not a boolean"},
      {R"([{"frame": 18446744073709551615, "type": "keyDown", "key": "A"}])",
       "\"frame\" is out of range"},
      // Numbers a float cannot hold would reach the ball as infinities.
      {R"([{"frame": 0, "type": "keyDown", "key": "A"}, {"frame": 7, "type": "touchMove", "finger": 0, "x": 1e300, "y": 2}])",
       "event 1, frame 7: \"x\" 1e+300 is beyond the float range"},
      {R"([{"frame": 2, "type": "mouseWheel", "dx": 0, "dy": -3.5e38}])",
       "event 0, frame 2: \"dy\" -3.5e+38 is beyond the float range"},
      {R"([{"frame": 4, "type": "touchBegin", "finger": 0, "x": 1, "y": 2, "radius": 1e39}])",
       "event 0, frame 4: \"radius\" 1e+39 is beyond the float range"},
      {R"([{"frame": 0, "type": "mouseMove", "x": 1e400, "y": 2}])",
       "not valid JSON: number overflow parsing '1e400'"},
  };
  // Expectations rather than assertions, so one failing row does not hide the rest; the trace
  // names the row by its JSON.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    LogCapture log;
    EXPECT_FALSE(InputScript::Parse(c.json));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
  }
}

// A reason names what was wrong in a line, however large or deep the value that was.
TEST(InputScriptTest, ReasonsStayShortAndDeepScriptsAreRefused) {
  // Opens and closes 50000 objects, so the braces balance and depth is the only thing wrong with
  // the text.
  std::string deep;
  for (int i = 0; i < 50000; ++i) deep += R"({"a":)";
  deep += "0";
  for (int i = 0; i < 50000; ++i) deep += "}";
  // Builds [[0],[1],...,[99],0]. Each round leaves a trailing comma, which the final 0 follows
  // before the bracket closes.
  std::string wide = "[";
  for (int i = 0; i < 100; ++i) wide += "[" + std::to_string(i) + "],";
  wide += "0]";
  const std::string huge(100000, 'x');
  struct Case {
    std::string json;
    std::string reason;
  };
  // The long type name is cut to its first 32 characters followed by its full length in bytes,
  // while arrays and objects are named by kind only, without their contents.
  const Case cases[] = {
      {R"([{"frame": 0, "type": "keyDown", "key": "A", "extra": )" + deep +
           R"(, "more": 1, "last": 2}])",
       "not valid JSON: nested deeper than 128 levels"},
      {R"([{"frame": 0, "type": ")" + huge + R"("}])",
       R"(event 0, frame 0: unknown "type" ")" + huge.substr(0, 32) + R"(..." (100000 bytes))"},
      {R"([{"frame": 0, "type": )" + wide + "}]", R"(event 0, frame 0: unknown "type" an array)"},
      {R"([{"frame": 1, "type": "keyUp", "key": {"name": ")" + huge + R"("}}])",
       R"(event 0, frame 1: unknown "key" an object)"},
  };
  for (const Case& c : cases) {
    // Traces the reason instead of the JSON, which is over 300000 characters long in the first
    // case.
    SCOPED_TRACE(c.reason);
    LogCapture log;
    EXPECT_FALSE(InputScript::Parse(c.json));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
    // Applies to every captured line, not just the expected one, so the oversized input cannot
    // leak into the log through another message.
    for (const LogEntry& line : log.Entries()) EXPECT_LT(line.message.size(), 200u);
  }
}

// A recording replays: a value no script can hold is not recorded (live input should never
// have one), and a script that holds one is not saved, as JSON would write it as null.
TEST(InputScriptTest, NonFiniteValuesAreNeitherRecordedNorSaved) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Three of the five events offered hold a value that is not finite, in a position, a wheel delta
  // and a radius. Each is dropped with a warning, and recording goes on.
  InputRecorder recorder;
  recorder.Start();
  recorder.BeginFrame();
  recorder.Record(InputEvent::Touch(0, InputEventType::TouchBegin, 0, {1, 2}));
  // The first BeginFrame opened frame 0, so this one opens frame 1, the number the warnings carry.
  recorder.BeginFrame();
  LogCapture log;
  recorder.Record(InputEvent::Touch(0, InputEventType::TouchMove, 0, {inf, 2}));
  InputEvent wheel;
  wheel.type = InputEventType::MouseWheel;
  wheel.hasDelta = true;
  wheel.delta = {0, nan};
  recorder.Record(wheel);
  recorder.Record(InputEvent::Touch(0, InputEventType::TouchEnd, 0, {3, 4}, -inf));
  // The same touch end without the infinite radius is accepted, so a refusal drops one event and
  // not the finger.
  recorder.Record(InputEvent::Touch(0, InputEventType::TouchEnd, 0, {3, 4}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "frame 1: \"x\" is not finite"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "frame 1: \"dy\" is not finite"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "frame 1: \"radius\" is not finite"));
  InputScript recorded = recorder.Stop();
  ASSERT_EQ(recorded.events.size(), 2u);
  EXPECT_EQ(recorded.events[1].type, InputEventType::TouchEnd);
  // The event was created with frame 0; the recorder puts in its own current frame.
  EXPECT_EQ(recorded.events[1].frame, 1);

  testing::TempFolder folder;
  const auto path = folder.Path() / "input.json";
  ASSERT_TRUE(recorded.Save(path));
  auto loaded = InputScript::Load(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->events, recorded.events);

  // The recorder never lets such an event in, so the script is extended by hand. The new event has
  // index 2 after the two recorded ones, hence "event 2, frame 5".
  InputScript built = recorded;
  built.events.push_back(InputEvent::Touch(5, InputEventType::TouchMove, 0, {1, nan}));
  log.Clear();
  EXPECT_FALSE(built.Save(folder.Path() / "built.json"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "event 2, frame 5: \"y\" is not finite"));
  // A refused save must not leave an empty or partial file behind.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "built.json"));
  // ToJson can be called without Save, so it is held to the same rule on its own.
  EXPECT_EQ(built.ToJson().find("null"), std::string::npos);
}

// The sort has to be stable. Frames 2, 0, 2 become 0, 2, 2, and A's press stays ahead of its
// release; swapped, the key would end up held.
TEST(InputScriptTest, EventsAreOrderedByFrameKeepingTheirOrderWithinAFrame) {
  auto script = InputScript::Parse(R"([
    {"frame": 2, "type": "keyDown", "key": "A"},
    {"frame": 0, "type": "keyDown", "key": "B"},
    {"frame": 2, "type": "keyUp", "key": "A"}
  ])");
  ASSERT_TRUE(script);
  ASSERT_EQ(script->events.size(), 3u);
  EXPECT_EQ(script->events[0].key, KeyCode::B);
  EXPECT_EQ(script->events[1].type, InputEventType::KeyDown);
  EXPECT_EQ(script->events[2].type, InputEventType::KeyUp);
  EXPECT_EQ(script->LastFrame(), 2);
}

// The events mix present and absent optional fields, such as a mouseUp with no position, and
// equality after loading means that absence survives too. The fractions used, 0.5 and 1.5, are
// exact in binary, so rounding plays no part.
TEST(InputScriptTest, SavedScriptLoadsBackEqual) {
  testing::TempFolder folder;
  auto script = InputScript::Parse(R"([
    {"frame": 0, "type": "mousePresence", "present": false},
    {"frame": 1, "type": "mouseMove", "x": 1.5, "y": 2, "dx": 0.5, "dy": -1},
    {"frame": 1, "type": "mouseDown", "button": 2, "x": 3, "y": 4},
    {"frame": 2, "type": "mouseUp", "button": 2},
    {"frame": 2, "type": "touchMove", "finger": 4, "x": 9, "y": 8, "radius": 1, "radiusVariance": 0.5},
    {"frame": 3, "type": "text", "text": "Zo\u00eb \u00df"},
    {"frame": 4, "type": "applicationPause", "paused": true},
    {"frame": 9, "type": "applicationPause", "paused": false}
  ])");
  ASSERT_TRUE(script);
  const auto path = folder.Path() / "input.json";
  ASSERT_TRUE(script->Save(path));
  auto loaded = InputScript::Load(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->events, script->events);

  LogCapture log;
  // A file that does not exist gives an empty result and a logged error, not an exception.
  EXPECT_FALSE(InputScript::Load(folder.Path() / "missing.json"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read"));
}

}  // namespace
}  // namespace engine
