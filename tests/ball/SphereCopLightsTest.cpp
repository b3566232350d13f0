// The police lamp's timeline with its pauses and run lengths fixed (randomize off), and the first
// strobe cycle after it starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "src/ball/views/SphereCopLights.h"

namespace game {
namespace {

class SphereCopLightsTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  std::shared_ptr<engine::Material> red = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> blue = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> off = std::make_shared<engine::Material>();
  SphereCopLights* lights = nullptr;

  SphereCopLightsTest() {
    engine::GameObject* lamp = engine::GameObject::Create("Siren");
    lights = lamp->AddComponent<SphereCopLights>();
    lights->theRenderer = lamp->AddComponent<engine::MeshRenderer>();
    lights->materialRed = red;
    lights->materialBlue = blue;
    lights->materialOff = off;
    lights->randomize = false;
  }

  char Shown() const {
    const auto shown = lights->theRenderer->GetSharedMaterial();
    return shown == red ? 'R' : shown == blue ? 'B' : shown == off ? '.' : '?';
  }
};

TEST_F(SphereCopLightsTest, WithoutRandomnessTheLampRepeatsOneFixedPattern) {
  // The lamp as it changes, one letter per change, and the game times of the phase changes.
  std::string changes;
  std::vector<int> phaseFrames;
  int phase = lights->currentPlay;
  char last = 0;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    engine.RunFrame();
    if (Shown() != last) {
      last = Shown();
      changes += last;
    }
    if (lights->currentPlay != phase) {
      phase = lights->currentPlay;
      phaseFrames.push_back(frame);
    }
  }
  // Three strobe cycles (off at the start; the first cycle shows entries 1 to 11, so its first
  // red is missing), the dark pause, six red-blue pairs, the dark pause, the next strobes.
  const std::string strobe = "R.R.R.B.B.B.";
  const std::string expected = "." + strobe.substr(2) + strobe + strobe + "RBRBRBRBRBRB" + ".R.R.";
  ASSERT_GE(changes.size(), expected.size());
  EXPECT_EQ(changes.substr(0, expected.size()), expected);
  ASSERT_GE(phaseFrames.size(), 4u);
  // About one second in each pause, six pairs of a quarter second each in between.
  EXPECT_NEAR((phaseFrames[1] - phaseFrames[0]) / 60.0f, 1.0f, 0.05f);
  EXPECT_NEAR((phaseFrames[2] - phaseFrames[1]) / 60.0f, 12 * 0.25f, 0.1f);
  EXPECT_NEAR((phaseFrames[3] - phaseFrames[2]) / 60.0f, 1.0f, 0.05f);
}

}  // namespace
}  // namespace game
