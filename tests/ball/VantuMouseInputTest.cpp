// The mouse payload source leaves out what happens over the interface.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "src/ball/input/VantuMouseInput.h"
#include "tests/ball/PayloadSourceTest.h"
#include "tests/ball/ScriptedInput.h"

namespace game {
namespace {

using engine::InputEventType;
using testing::Mouse;
using testing::PayloadSourceTest;
using testing::Play;
using Events = std::vector<std::string>;

// Button 0 is released over the interface, so no end is reported and its press record stays.
// Button 1 then still works alone: its press reports no move for button 0, and its release gives a
// tap and an end.
TEST_F(PayloadSourceTest, MouseReleasedOverTheInterfaceStaysPressed) {
  auto* source = engine::GameObject::Create("Input")->AddComponent<VantuMouseInput>();
  Listen(*source);
  bool overInterface = false;
  // The test captures the flag by reference, so changing it between frames moves the pointer onto
  // or off the interface.
  PointerOverUI::test = [&](int32_t id) { return id == PointerOverUI::MOUSE && overInterface; };
  Play({Mouse(0, InputEventType::MouseDown, 0, 10, 10),
        Mouse(1, InputEventType::MouseUp, 0, 15, 10),
        Mouse(3, InputEventType::MouseDown, 1, 10, 10),
        Mouse(4, InputEventType::MouseUp, 1, 12, 12)});
  EXPECT_EQ(Frame(), Events({"begin 0", "move 0"}));
  overInterface = true;
  EXPECT_EQ(Frame(), Events());
  EXPECT_EQ(source->mousePressedDetailsDictionary.count(0), 1u);
  EXPECT_TRUE(source->inputBeginOutsideUIDictionary.at(0));
  overInterface = false;
  Frame();
  EXPECT_EQ(Frame(), Events({"begin 1", "move 1"}));
  EXPECT_EQ(Frame(), Events({"tap 1", "end 1"}));
}

}  // namespace
}  // namespace game
