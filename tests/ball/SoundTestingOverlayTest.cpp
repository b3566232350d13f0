// The sound-testing overlay's choices reach the sound controller through its narrow interface,
// and its buttons sit where the screen's unit puts them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/ball/views/IEnvironmentSoundSet.h"
#include "src/ball/views/ISoundTestingController.h"
#include "src/ball/views/ISphereSoundSet.h"
#include "src/ball/views/SphereSoundHolderSwitchingUI.h"

namespace game {
namespace {

// A sound set whose names are plain fields, so a test can fill in some clips and leave others
// unset.
struct Set : ISphereSoundSet {
  std::string name, accelerate, engineLoop, rolling;
  std::string Name() const override { return name; }
  std::string AccelerateLoopName() const override { return accelerate; }
  std::string EngineLoopName() const override { return engineLoop; }
  std::string RollingLoopName() const override { return rolling; }
};

// Carries no data, because the test only checks that a choice of environment arrives.
struct Environment : IEnvironmentSoundSet {};

// Records each call as text in order of arrival, so one comparison checks which calls came, in
// what order and with which set.
struct Controller : ISoundTestingController {
  std::vector<std::string> calls;
  void LoadSphereSounds(const ISphereSoundSet& set) override {
    calls.push_back("load " + set.Name());
  }
  void ChangeEnvironment(const IEnvironmentSoundSet&) override { calls.push_back("environment"); }
  void MuteMusic() override { calls.push_back("mute"); }
  void JumpMusic() override { calls.push_back("jump"); }
};

TEST(SoundTestingOverlayTest, ChoicesReachTheControllerWhenThereIsOne) {
  engine::Engine engine;
  auto* overlay =
      engine::GameObject::Create("Sound test")->AddComponent<SphereSoundHolderSwitchingUI>();
  auto set = std::make_shared<Set>();
  set->name = "Rubber";
  set->accelerate = "accel_rubber";
  set->rolling = "roll_rubber";
  // engineLoop was not assigned, and the info text is expected to show such a clip as "none".
  overlay->sphereSoundHolders = {set};
  overlay->environmentSoundHolders = {std::make_shared<Environment>()};
  overlay->isOpen = true;

  // Without a controller a choice still closes the panel and shows the clips.
  overlay->ChooseSphereSet(0);
  EXPECT_FALSE(overlay->isOpen);
  EXPECT_EQ(overlay->soundInfoString,
            "Accelerate loop: accel_rubber\n Engine loop:none\n Rolling loop:roll_rubber");
  // No frame runs between the choice and this check, so the game time is still the one the overlay
  // added its 10 to.
  EXPECT_NEAR(overlay->switchedBallSoundsTimestamp, engine::Time::GameTime() + 10, 1e-4f);

  Controller controller;
  ISoundTestingController::current = &controller;
  overlay->ChooseSphereSet(0);
  // The panel is opened again so that the environment choice has something to close.
  overlay->isOpen = true;
  overlay->ChooseEnvironmentSet(0);
  EXPECT_FALSE(overlay->isOpen);
  // Both lists hold one entry, so indices 5 and 3 are out of range. They must be ignored without
  // adding a call.
  overlay->ChooseSphereSet(5);
  overlay->ChooseEnvironmentSet(3);
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"load Rubber", "environment"}));
  // The controller is a local object, so the static pointer is cleared before it goes out of scope
  // and would dangle for later tests.
  ISoundTestingController::current = nullptr;
}

TEST(SoundTestingOverlayTest, ButtonsFollowTheScreensUnit) {
  // Nine ball sets to a column, 43 units apart; ten units square environment buttons going up.
  const engine::Rect tenth = SphereSoundHolderSwitchingUI::SphereSetButton(9, 8);
  // Index 9 is the first button of the second column: a margin of one unit (8) plus one column
  // step of 43 * 8 gives 352.
  EXPECT_EQ(tenth.x, 8 + 43 * 8);
  EXPECT_EQ(tenth.y, 8);
  // The button is 42 units wide in a 43 unit step, which leaves a gap of one unit between columns.
  EXPECT_EQ(tenth.width, 42 * 8);
  const engine::Rect third = SphereSoundHolderSwitchingUI::SphereSetButton(2, 8);
  // Index 2 is two rows down at 11 units a row, after the one unit margin: 8 + 176 = 184.
  EXPECT_EQ(third.y, 8 + 22 * 8);
  const engine::Rect environment =
      SphereSoundHolderSwitchingUI::EnvironmentSetButton(1, 8, 1280, 800);
  // Measured up from the bottom of an 800 high screen: 800 - 336 = 464.
  EXPECT_EQ(environment.y, 800 - 42 * 8);
  EXPECT_EQ(environment.width, 80);
}

}  // namespace
}  // namespace game
