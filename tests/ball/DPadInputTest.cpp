/*
 * Runs a DPadInput through engine frames with fake buttons and sliders and checks the vectors it
 * raises on OnDPad. GameConfig::INPUT_TYPE picks the source, so a test registers its fakes, sets
 * the type and then runs frames. The registrations and the input type are static and outlive a
 * test, so the fixture puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/ball/input/DPadInput.h"
#include "src/foundation/GameConfig.h"
#include "tests/ball/ScriptedInput.h"

namespace game {
namespace {

using engine::Vector2;
using Direction = DPadInput::Direction;

class Button : public DPadInput::DPadButton {
 public:
  bool pressed = false;
  bool IsPressed() const override { return pressed; }
};

class Slider : public DPadInput::DPadSlider {
 public:
  Vector2 value{0, 0};
  Vector2 GetValue() const override { return value; }
};

class DPadInputTest : public ::testing::Test {
 protected:
  // The static slots would otherwise keep pointing at this fixture's fakes after they are
  // destroyed. The slider test registers under down and right while this clears under up and left,
  // which relies on one slider slot per axis.
  void TearDown() override {
    for (Direction d : {Direction::up, Direction::down, Direction::left, Direction::right}) {
      DPadInput::RegisterButton(nullptr, d);
    }
    DPadInput::RegisterSlider(nullptr, Direction::up);
    DPadInput::RegisterSlider(nullptr, Direction::left);
    GameConfig::INPUT_TYPE = 1;
  }

  // Returns what was raised during these frames alone. The handler holds a reference to the local
  // vector, so it has to be removed before returning.
  std::vector<Vector2> Frames(int count) {
    std::vector<Vector2> raised;
    EventToken token = pad->OnDPad.Add([&raised](const Vector2& v) { raised.push_back(v); });
    for (int i = 0; i < count; ++i) engine.RunFrame();
    pad->OnDPad.Remove(token);
    return raised;
  }

  using EventToken = engine::EventToken;
  engine::Engine engine;
  // Members are built in declaration order, so the engine exists before this object is created.
  DPadInput* pad = engine::GameObject::Create("GeneralInput")->AddComponent<DPadInput>();
  Button up, down, left, right;
  Slider vertical, horizontal;
};

TEST_F(DPadInputTest, ButtonsAddUpAndOppositesCancel) {
  DPadInput::RegisterButton(&up, Direction::up);
  DPadInput::RegisterButton(&down, Direction::down);
  DPadInput::RegisterButton(&left, Direction::left);
  DPadInput::RegisterButton(&right, Direction::right);
  GameConfig::INPUT_TYPE = 2;
  up.pressed = down.pressed = right.pressed = true;
  // Up (0, 1) and down (0, -1) cancel, which leaves right (1, 0).
  EXPECT_EQ(Frames(1), std::vector<Vector2>({{1, 0}}));
  down.pressed = false;
  // The diagonal is raised as the plain sum, not scaled to length 1.
  EXPECT_EQ(Frames(1), std::vector<Vector2>({{1, 1}}));
  EXPECT_FALSE(DPadInput::IsPressed(Direction::left));
  EXPECT_FALSE(DPadInput::IsPressed(static_cast<Direction>(7)));
  DPadInput::RegisterButton(&left, static_cast<Direction>(7));  // stores nothing
  EXPECT_EQ(DPadInput::buttonLeft, &left);
}

TEST_F(DPadInputTest, SlidersAddUp) {
  DPadInput::RegisterSlider(&vertical, Direction::down);
  DPadInput::RegisterSlider(&horizontal, Direction::right);
  vertical.value = {0, -0.5f};
  horizontal.value = {0.25f, 0};
  GameConfig::INPUT_TYPE = 3;
  EXPECT_EQ(Frames(1), std::vector<Vector2>({{0.25f, -0.5f}}));
}

TEST_F(DPadInputTest, SwipeInputTypeKeepsTheLastDirectionAndStillRaisesIt) {
  DPadInput::RegisterButton(&up, Direction::up);
  up.pressed = true;
  GameConfig::INPUT_TYPE = 2;
  Frames(1);
  GameConfig::INPUT_TYPE = 1;
  up.pressed = false;
  // One value per frame, although the button is already released.
  EXPECT_EQ(Frames(2), std::vector<Vector2>({{0, 1}, {0, 1}}));
}

TEST_F(DPadInputTest, ArrowKeysGiveADirection) {
  testing::Play({testing::Key(0, engine::InputEventType::KeyDown, engine::KeyCode::LeftArrow),
                 testing::Key(0, engine::InputEventType::KeyDown, engine::KeyCode::UpArrow)});
  engine.RunFrame();
  EXPECT_EQ(DPadInput::GetArrowKeysInput(), Vector2(-1, 1));
}

}  // namespace
}  // namespace game
