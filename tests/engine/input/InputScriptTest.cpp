// Reading and writing input scripts: malformed files are refused with a reason.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/LogCapture.h"
#include "engine/input/InputScript.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(InputScriptTest, MalformedScriptsAreRefusedWithTheReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  const Case cases[] = {
      {"{", "not valid JSON"},
      {R"({"frame": 0})", "expected an array"},
      {R"([{"type": "keyDown", "key": "A"}])", "event 0: missing \"frame\""},
      {R"([{"frame": -1, "type": "keyDown", "key": "A"}])", "\"frame\" is negative"},
      {R"([{"frame": 1.5, "type": "keyDown", "key": "A"}])", "\"frame\" is not an integer"},
      {R"([{"frame": 0, "type": "tap"}])", "unknown \"type\" \"tap\""},
      {R"([{"frame": 0, "type": "keyDown", "key": "A"}, {"frame": 0, "type": "keyUp", "key": "Hyper"}])",
       "event 1: unknown \"key\" \"Hyper\""},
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    LogCapture log;
    EXPECT_FALSE(InputScript::Parse(c.json));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
  }
}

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
  EXPECT_FALSE(InputScript::Load(folder.Path() / "missing.json"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read"));
}

}  // namespace
}  // namespace engine
