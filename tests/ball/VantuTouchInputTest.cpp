// The payload sources leave out input that starts over the interface themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/ball/input/PointerOverUI.h"
#include "src/ball/input/VantuTouchInput.h"
#include "tests/ball/PayloadSourceTest.h"
#include "tests/ball/ScriptedInput.h"

namespace game {
namespace {

using engine::InputEventType;
using testing::PayloadSourceTest;
using testing::Play;
using testing::Touch;
using Events = std::vector<std::string>;

TEST_F(PayloadSourceTest, TouchOverTheInterfaceHidesTheTouchesAfterIt) {
  auto* source = engine::GameObject::Create("Input")->AddComponent<VantuTouchInput>();
  Listen(*source);
  bool overInterface = false;
  PointerOverUI::test = [&](int32_t id) { return id == 0 && overInterface; };
  Play({Touch(0, InputEventType::TouchBegin, 0, 10, 10, 4, 1),
        Touch(0, InputEventType::TouchBegin, 1, 50, 50, 4, 1),
        Touch(2, InputEventType::TouchMove, 1, 60, 50, 4, 1),
        Touch(3, InputEventType::TouchMove, 1, 70, 50, 4, 1),
        Touch(4, InputEventType::TouchEnd, 0, 10, 10, 4, 1),
        Touch(4, InputEventType::TouchCancel, 1, 70, 50, 4, 1)});
  EXPECT_EQ(Frame(), Events({"begin 0", "begin 1"}));
  EXPECT_EQ(Frame(), Events());  // resting fingers raise nothing
  EXPECT_EQ(Frame(), Events({"move 1"}));
  overInterface = true;
  EXPECT_EQ(Frame(), Events());
  overInterface = false;
  // A quick still touch taps; a cancelled one only ends.
  EXPECT_EQ(Frame(), Events({"tap 0", "end 0", "end 1"}));
}

}  // namespace
}  // namespace game
