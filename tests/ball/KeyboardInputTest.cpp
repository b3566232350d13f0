/*
 * Feeds scripted key events through an engine and compares, frame by frame, the strings that the
 * down, stay and up handlers record. The source reports by its list of tracked keys, so the tests
 * cover duplicates in that list, keys missing from it and changes made to it from inside a
 * handler. Handlers and keys are set up before the first frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/ball/input/KeyboardInput.h"
#include "tests/ball/ScriptedInput.h"

namespace game {
namespace {

using engine::InputEventType;
using engine::KeyCode;
using Events = std::vector<std::string>;

TEST(KeyboardInputTest, ObservedKeysReportDownStayAndUp) {
  engine::Engine engine;
  auto* source = engine::GameObject::Create("GeneralInput")->AddComponent<KeyboardInput>();
  Events events;
  auto record = [&events](const char* what) {
    return [&events, what](KeyCode key) {
      events.push_back(std::string(what) + " " + std::string(engine::KeyCodeName(key)));
    };
  };
  source->OnKeyDown.Add(record("down"));
  source->OnKeyStay.Add(record("stay"));
  source->OnKeyUp.Add(record("up"));
  source->AddTrackedKey(KeyCode::A);
  source->AddTrackedKey(KeyCode::Space);
  source->AddTrackedKey(KeyCode::A);

  // A goes down in frame 0 and up in frame 2, leaving frame 1 as a pure hold. B is pressed but not
  // tracked.
  testing::Play({testing::Key(0, InputEventType::KeyDown, KeyCode::A),
                 testing::Key(0, InputEventType::KeyDown, KeyCode::B),
                 testing::Key(2, InputEventType::KeyUp, KeyCode::A)});
  auto frame = [&] {
    events.clear();
    engine.RunFrame();
    // Returns a copy, so the next call can clear the shared list without touching this result.
    return events;
  };
  // Listed twice, reported twice; the unobserved B never.
  EXPECT_EQ(frame(), Events({"down A", "stay A", "down A", "stay A"}));
  EXPECT_EQ(frame(), Events({"stay A", "stay A"}));
  EXPECT_EQ(frame(), Events({"up A", "up A"}));
  source->ResetTrackedKeys();
  EXPECT_TRUE(source->observedKeys.empty());
}

// A handler may change the observed keys mid-report: the frame finishes with the keys it began
// with, and the change shows from the next frame on.
TEST(KeyboardInputTest, KeysChangedByAHandlerCountFromTheNextFrame) {
  engine::Engine engine;
  auto* source = engine::GameObject::Create("GeneralInput")->AddComponent<KeyboardInput>();
  Events events;
  source->OnKeyStay.Add([&](KeyCode key) {
    events.push_back(std::string(engine::KeyCodeName(key)));
    source->ResetTrackedKeys();
    // Eight entries outgrow the two the frame began with, so a report walking the live list would
    // show extra keys or read moved storage.
    for (int i = 0; i < 8; ++i) source->AddTrackedKey(KeyCode::B);
  });
  source->AddTrackedKey(KeyCode::A);
  source->AddTrackedKey(KeyCode::A);
  testing::Play({testing::Key(0, InputEventType::KeyDown, KeyCode::A),
                 testing::Key(0, InputEventType::KeyDown, KeyCode::B)});
  engine.RunFrame();
  EXPECT_EQ(events, Events({"A", "A"}));
  events.clear();
  engine.RunFrame();
  // Each B call also resets and refills the list, yet the frame still reports the eight entries it
  // started with.
  EXPECT_EQ(events, Events(8, "B"));
}

}  // namespace
}  // namespace game
