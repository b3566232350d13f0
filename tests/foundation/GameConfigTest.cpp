// Tuning getters that follow the goal-ball switch, and the game's layer table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/LayerMask.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/Layers.h"

namespace game {
namespace {

// The getters read a static switch. The third case repeats the first after the switch has been on,
// so a value remembered from an earlier call would show up as a mismatch.
TEST(GameConfig, GettersFollowTheGoalBallSwitchOnEveryCall) {
  struct Case {
    bool pvp;
    float distance, angle, sensitivity, ground, air, torqueAir, slippery, torqueSlippery;
  };
  for (Case c : {Case{false, 5, 26, 1, 3.5f, 0.4f, 0.3f, 0.25f, 1.5f},
                 Case{true, 7, 30, 2, 7, 0.8f, 0.6f, 0.5f, 3},
                 Case{false, 5, 26, 1, 3.5f, 0.4f, 0.3f, 0.25f, 1.5f}}) {
    SCOPED_TRACE(c.pvp ? "goal ball" : "other play");
    // Set before the getters are called, as they take no argument and depend on this alone to
    // choose a value.
    GameConfig::isPVPGame = c.pvp;
    EXPECT_FLOAT_EQ(GameConfig::CAMERA_DISTANCE(), c.distance);
    EXPECT_FLOAT_EQ(GameConfig::CAMERA_ANGLE_VERTICAL(), c.angle);
    EXPECT_FLOAT_EQ(GameConfig::INPUT_SENSITIVITY(), c.sensitivity);
    EXPECT_FLOAT_EQ(GameConfig::FORCE_POWER_GROUND(), c.ground);
    EXPECT_FLOAT_EQ(GameConfig::FORCE_POWER_AIR(), c.air);
    EXPECT_FLOAT_EQ(GameConfig::TORQUE_POWER_AIR(), c.torqueAir);
    EXPECT_FLOAT_EQ(GameConfig::FORCE_POWER_SLIPPERY(), c.slippery);
    EXPECT_FLOAT_EQ(GameConfig::TORQUE_POWER_SLIPPERY(), c.torqueSlippery);
  }
  // The switch outlives the test, so it is put back for whatever runs next in the same process.
  GameConfig::isPVPGame = false;
}

// Layer names live in the engine's global table. They are registered before each test and reset
// after it, so lookups by name work inside these tests and leave nothing behind.
class LayersTest : public ::testing::Test {
 protected:
  LayersTest() { Layers::RegisterNames(); }
  ~LayersTest() override { engine::LayerMask::ResetNames(); }
};

TEST_F(LayersTest, EveryNameLooksUpToItsConstant) {
  struct Case {
    const char* name;
    int layer;
  };
  const Case cases[] = {
      {"Default", Layers::Default},
      {"Obstacle", Layers::Obstacle},
      {"Terrain Static", Layers::TerrainStatic},
      {"Terrain Dynamic", Layers::TerrainDynamic},
      {"Enemy", Layers::Enemy},
      {"VantuSphere", Layers::VantuSphere},
      {"VantuSphereUITransition", Layers::VantuSphereUITransition},
      {"VantuSphereUIFinal", Layers::VantuSphereUIFinal},
      {"VantuSphereGhost", Layers::VantuSphereGhost},
      {"UI3D", Layers::UI3D},
      {"UI", Layers::UI},
      {"UI_Map", Layers::UIMap},
      {"UI_Background", Layers::UIBackground},
      {"UI3DINGAME", Layers::UI3DGame},
      {"SeparatePhysics", Layers::SeparatePhysics},
      {"SeparatePhysicsActor", Layers::SeparatePhysicsActor},
  };
  // Collects the numbers to show that no two names share a layer: a duplicate would leave fewer
  // than 16 in the set.
  std::set<int> numbers;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::LayerMask::NameToLayer(c.name), c.layer);
    numbers.insert(c.layer);
  }
  EXPECT_EQ(numbers.size(), 16u);
  // A layer added to the table without a row above makes this count fail, so the list here has to
  // grow with it.
  EXPECT_EQ(Layers::Table().size(), 16u);
}

// The masks are constants, while GetMask builds its value from the registered names. Comparing the
// two catches a layer constant and a mask that have drifted apart. Ground and Level differ by
// Obstacle alone.
TEST_F(LayersTest, MasksAreTheUnionsOfTheirNamedLayers) {
  using engine::LayerMask;
  EXPECT_EQ(Layers::Ground, LayerMask::GetMask({"Obstacle", "Terrain Static", "Terrain Dynamic"}));
  EXPECT_EQ(Layers::MovingObjects, LayerMask::GetMask({"Terrain Dynamic"}));
  EXPECT_EQ(Layers::Level, LayerMask::GetMask({"Terrain Static", "Terrain Dynamic"}));
  EXPECT_EQ(Layers::UI_ONLY, LayerMask::GetMask({"UI"}));
  EXPECT_EQ(Layers::UI_AND_UI3D, LayerMask::GetMask({"UI", "UI3D"}));
  EXPECT_EQ(Layers::UI3D_ONLY, LayerMask::GetMask({"UI3D"}));
  EXPECT_EQ(Layers::LightCullingMask,
            LayerMask::GetMask({"Default", "Obstacle", "Terrain Static", "Terrain Dynamic", "Enemy",
                                "VantuSphere", "VantuSphereUITransition", "VantuSphereUIFinal",
                                "SeparatePhysics"}));
  // Ghost balls are left out of the light culling mask, although the other VantuSphere layers are
  // in it.
  EXPECT_FALSE(LayerMask::Contains(Layers::LightCullingMask, Layers::VantuSphereGhost));
}

}  // namespace
}  // namespace game
