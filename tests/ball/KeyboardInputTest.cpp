#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/ball/KeyboardInput.h"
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

  testing::Play({testing::Key(0, InputEventType::KeyDown, KeyCode::A),
                 testing::Key(0, InputEventType::KeyDown, KeyCode::B),
                 testing::Key(2, InputEventType::KeyUp, KeyCode::A)});
  auto frame = [&] {
    events.clear();
    engine.RunFrame();
    return events;
  };
  // Listed twice, reported twice; the unobserved B never.
  EXPECT_EQ(frame(), Events({"down A", "stay A", "down A", "stay A"}));
  EXPECT_EQ(frame(), Events({"stay A", "stay A"}));
  EXPECT_EQ(frame(), Events({"up A", "up A"}));
  source->ResetTrackedKeys();
  EXPECT_TRUE(source->observedKeys.empty());
}

}  // namespace
}  // namespace game
