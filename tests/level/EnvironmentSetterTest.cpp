// The scene's world keeper: a world applied as the scene's sky, ambient light, fog and sun (read
// back from the engine's render state), the change event once per new id (a missing world too),
// the instance it finds or makes, the level-group sky tints and their blend, and the snowfall
// that only the snow world has, placed ahead of the ball.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "src/ball/body/VantuTarget.h"
#include "src/foundation/ColorUtils.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/EnvironmentSetter.h"
#include "src/level/FXSnowing.h"
#include "tests/level/WorldScene.h"

namespace game::testing {
namespace {

using engine::Color;
using engine::RenderSettings;
using engine::Vector3;

// Each test gets a fresh list of the ids the change event reported, in order, so one comparison
// checks which ids were announced, how often and in what sequence. The worlds, sky and lights come
// from the engine's state, so helpers read the scene itself and not a copy kept here.
class EnvironmentSetterTest : public WorldScene {
 public:
  EnvironmentSetterTest() {
    // The event is static and outlives the fixture, while the handler holds this pointer. The
    // token lets the destructor take the handler off; otherwise a later test's world change would
    // write into a destroyed list.
    changed =
        EnvironmentSetter::OnEnvironmentChanged().Add([this](int32_t id) { heard.push_back(id); });
  }
  ~EnvironmentSetterTest() override { EnvironmentSetter::OnEnvironmentChanged().Remove(changed); }

  // Reads the material the scene draws, not the world's asset. There is no null check, so a world
  // must be set up before this is called.
  static Color Tint() { return RenderSettings::skybox->GetColor(EnvironmentSetter::TINT); }
  // The parse result is dereferenced unchecked, so pass well-formed hex strings only.
  static Color Hex(const char* hex) { return *ColorUtils::FromHex(hex); }
  // Counts the effects in the scene instead of asking for the instance, so a duplicate shows as 2.
  static size_t SnowEffects() { return engine::GameObject::FindObjectsOfType<FXSnowing>().size(); }

  std::vector<int32_t> heard;
  engine::EventToken changed;
};

// The tolerance is finer than one 8-bit colour step (1/255, about 0.004), so a colour one step off
// fails. Alpha is not compared.
void ExpectNear(const Color& actual, const Color& expected, const std::string& what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
}

TEST_F(EnvironmentSetterTest, AWorldBecomesTheScenesSkyAmbientFogAndSun) {
  EnvironmentSetter* setter = EnvironmentSetter::instance();
  // The worlds are applied one after another to the same setter, so a value left over from the
  // previous world fails in the next pass.
  for (int32_t world : {1, 806, 13}) {
    SCOPED_TRACE("world " + std::to_string(world));
    setter->SetUpEnvironment(world);
    const std::shared_ptr<Environment> asset = ResourceHandler::LoadEnvironment(world);
    ASSERT_NE(asset, nullptr);

    ASSERT_NE(RenderSettings::skybox, nullptr);
    // Pointers are compared here and contents below: the scene's material must be a different
    // object with the same shader and colours.
    EXPECT_NE(RenderSettings::skybox, asset->skybox) << "the scene draws a copy";
    EXPECT_EQ(RenderSettings::skybox->ShaderName(), asset->skybox->ShaderName());
    ExpectNear(RenderSettings::skybox->GetColor("_HorizonColor"),
               asset->skybox->GetColor("_HorizonColor"), "sky");
    ExpectNear(RenderSettings::ambientLight, asset->ambientColor, "ambient");
    EXPECT_TRUE(RenderSettings::fog);
    ExpectNear(RenderSettings::fogColor, asset->fogColor, "fog");
    EXPECT_EQ(RenderSettings::fogStartDistance, 60);
    EXPECT_EQ(RenderSettings::fogEndDistance, 300);

    engine::Light* sun = RenderSettings::sun.Get();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun, setter->mainLight());
    EXPECT_EQ(sun->GetGameObject()->GetName(), "MainLight");
    EXPECT_EQ(sun->GetTransform()->GetParent(), setter->GetTransform());
    ExpectNear(sun->color, asset->lightColor, "sun colour");
    EXPECT_FLOAT_EQ(sun->intensity, asset->lightIntensity);
    const engine::Quaternion turn = engine::Quat::Euler(asset->lightEulerAngles);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(sun->GetTransform()->GetRotation(), turn)), 1, 1e-5f);
    // Shadows, strength and culling mask are fixed for every world; colour, intensity and angle
    // above come from the asset.
    EXPECT_EQ(sun->shadows, engine::LightShadows::Hard);
    EXPECT_FLOAT_EQ(sun->shadowStrength, 0.4f);
    EXPECT_EQ(sun->cullingMask, Layers::LightCullingMask);

    EXPECT_EQ(setter->currentEnvironment, asset);
    ExpectNear(setter->skyboxDefaultColor, asset->skybox->GetColor("_Tint"), "own tint");
  }
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<engine::Light>().size(), 1u)
      << "one sun for every world";
}

TEST_F(EnvironmentSetterTest, TintingTheScenesSkyLeavesTheWorldsOwnAlone) {
  EnvironmentSetter* setter = EnvironmentSetter::instance();
  setter->SetUpEnvironment(2);
  const Color own = ResourceHandler::LoadEnvironment(2)->skybox->GetColor("_Tint");
  // Level 25 falls in group 25 / 10 = 2, the third tint. Without animation it must be on the sky
  // as soon as the call returns.
  setter->UpdateSkyboxColor(25, false, 0);
  EXPECT_EQ(Tint(), Hex("FF8080"));
  // Loading the same id again gives the same shared asset, so a tint written through to it would
  // show here.
  EXPECT_EQ(ResourceHandler::LoadEnvironment(2)->skybox->GetColor("_Tint"), own);
}

TEST_F(EnvironmentSetterTest, TheChangeEventComesOncePerNewIdEvenForAMissingWorld) {
  EnvironmentSetter* setter = EnvironmentSetter::instance();
  // The id starts at -1, which lets the first world count as a change and be announced.
  EXPECT_EQ(setter->environmentID, -1);
  setter->SetUpEnvironment(3);
  setter->SetUpEnvironment(3);
  EXPECT_EQ(heard, (std::vector<int32_t>{3}));

  const std::shared_ptr<engine::Material> sky = RenderSettings::skybox;
  const Color fog = RenderSettings::fogColor;
  setter->SetUpEnvironment(999);
  EXPECT_TRUE(log.Contains("Environment not found in Resources"));
  EXPECT_EQ(heard, (std::vector<int32_t>{3, 999})) << "listeners follow the id";
  EXPECT_EQ(setter->environmentID, 999);
  EXPECT_EQ(RenderSettings::skybox, sky) << "the scene keeps the last world";
  EXPECT_EQ(RenderSettings::fogColor, fog);
  // After a missing world the two fields disagree on purpose: environmentID is the id asked for,
  // currentEnvironment the last world that loaded.
  EXPECT_EQ(setter->currentEnvironment, ResourceHandler::LoadEnvironment(3));

  // Repeating the missing id stays silent, because a change is judged by the id and not by whether
  // a world was loaded.
  setter->SetUpEnvironment(999);
  setter->SetUpEnvironment(806);
  EXPECT_EQ(heard, (std::vector<int32_t>{3, 999, 806}));
  EXPECT_TRUE(setter->IsXmassEnvironment());
}

TEST_F(EnvironmentSetterTest, TheInstanceIsTheScenesOneOrANewOneWithItsTints) {
  EnvironmentSetter* made = EnvironmentSetter::instance();
  EXPECT_EQ(made->GetGameObject()->GetName(), "EnvironmentSetter");
  // Order matters: a level's group number is the index into this list.
  const std::vector<Color> tints = {Hex("808080"), Hex("7FA9C0"), Hex("FF8080"), Hex("8080FF"),
                                    Hex("C588BD")};
  EXPECT_EQ(made->skyboxColors, tints);
  EXPECT_EQ(EnvironmentSetter::instance(), made);

  // Destroyed at once, so the lookup below cannot find the old setter and has to discover the
  // authored one.
  engine::DestroyImmediate(made->GetGameObject());
  engine::GameObject* authored = engine::GameObject::Create("World Keeper");
  auto* own = authored->AddComponent<EnvironmentSetter>();
  EXPECT_EQ(EnvironmentSetter::instance(), own) << "the scene's setter is found";
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<EnvironmentSetter>().size(), 1u);
}

TEST_F(EnvironmentSetterTest, TheSunIsTheChildMainLightWhenThereIsOne) {
  engine::GameObject* holder = engine::GameObject::Create("Setter");
  auto* setter = holder->AddComponent<EnvironmentSetter>();
  engine::GameObject* authored = engine::GameObject::Create("MainLight");
  authored->GetTransform()->SetParent(holder->GetTransform(), false);
  auto* light = authored->AddComponent<engine::Light>();
  // Soft shadows and a full mask are deliberately different from the expected values, so the
  // checks prove that a light found in the scene is configured too, not only one made by the
  // setter.
  light->shadows = engine::LightShadows::Soft;
  light->cullingMask = 0xFFFFFFFFu;

  EXPECT_EQ(setter->mainLight(), light);
  EXPECT_EQ(light->shadows, engine::LightShadows::Hard);
  EXPECT_EQ(light->cullingMask, Layers::LightCullingMask);
  EXPECT_FLOAT_EQ(light->shadowStrength, 0.4f);
  // Still one child: no second light was made beside the authored one.
  EXPECT_EQ(holder->GetTransform()->GetChildCount(), 1);
}

TEST_F(EnvironmentSetterTest, EachLevelGroupOfTenHasItsTint) {
  EnvironmentSetter* setter = EnvironmentSetter::instance();
  setter->SetUpEnvironment(1);
  struct Case {
    int32_t level;
    const char* tint;
  };
  // Groups wrap after five: 52 / 10 = 5 goes back to tint 0. For -15 the last tint is expected,
  // which fits -15 / 10 truncated to -1 and wrapped to 4; rounding down to -2 would give 8080FF.
  for (const Case& c :
       {Case{0, "808080"}, Case{9, "808080"}, Case{12, "7FA9C0"}, Case{25, "FF8080"},
        Case{39, "8080FF"}, Case{47, "C588BD"}, Case{52, "808080"}, Case{-15, "C588BD"}}) {
    setter->UpdateSkyboxColor(c.level, false, 0);
    EXPECT_EQ(Tint(), Hex(c.tint)) << "level " << c.level;
  }
}

TEST_F(EnvironmentSetterTest, AnAnimatedTintWaitsItsDelayThenBlendsOverOneSecond) {
  EnvironmentSetter* setter = EnvironmentSetter::instance();
  setter->SetUpEnvironment(1);
  setter->UpdateSkyboxColor(0, false, 0);
  const Color from = Tint();
  setter->UpdateSkyboxColor(31, true, 0.5f);
  Step(30);
  EXPECT_EQ(Tint(), from) << "still waiting";
  // Sixty steps make one second: 0.5 s of delay and half of the blend. Blue should be midway
  // between 0x80 and 0xFF, about 0.75, while red is 0x80 at both ends and must not move. The
  // tolerance covers about two frames of blue.
  Step(30);
  const Color half = Color::Lerp(from, Hex("8080FF"), 0.5f);
  EXPECT_NEAR(Tint().r, half.r, 0.02f);
  EXPECT_NEAR(Tint().b, half.b, 0.02f);
  // 100 steps are about 1.67 s, past the 1.5 s at which delay and blend end, so the target must be
  // met exactly.
  Step(40);
  EXPECT_EQ(Tint(), Hex("8080FF"));

  // A new tint kills the running blend: the old target never comes back.
  setter->UpdateSkyboxColor(12, true, 0);
  // Twenty steps leave the one-second blend a third done. The 60 steps after the immediate tint
  // outlast its remaining 40, so a blend still running would have overwritten the result.
  Step(20);
  setter->UpdateSkyboxColor(40, false, 0);
  Step(60);
  EXPECT_EQ(Tint(), Hex("C588BD"));

  setter->SetSkyboxTransition(2);
  EXPECT_EQ(Tint(), setter->tweenSkyboxColorTo) << "the blend value is clamped";
}

TEST_F(EnvironmentSetterTest, ReplacingTheSkyShowsACopyAndNoneKeepsTheSky) {
  EnvironmentSetter* setter = EnvironmentSetter::instance();
  setter->SetUpEnvironment(4);
  const std::shared_ptr<engine::Material> other = ResourceHandler::LoadEnvironment(10)->skybox;
  setter->ReplaceSkybox(other);
  ASSERT_NE(RenderSettings::skybox, nullptr);
  // A copy again, so tinting the shown sky later cannot change world 10's asset.
  EXPECT_NE(RenderSettings::skybox, other);
  EXPECT_EQ(RenderSettings::skybox->GetColor("_TopColor"), other->GetColor("_TopColor"));
  const std::shared_ptr<engine::Material> shown = RenderSettings::skybox;
  setter->ReplaceSkybox(nullptr);
  EXPECT_EQ(RenderSettings::skybox, shown);
}

TEST_F(EnvironmentSetterTest, OnlyTheSnowWorldSnowsAheadOfTheRollingBall) {
  engine::GameObject* eye = engine::GameObject::Create("Game Camera");
  auto* camera = eye->AddComponent<engine::Camera>();
  eye->GetTransform()->SetPosition({1, 6, -8});
  auto* ball = engine::GameObject::Create("Ball")->AddComponent<VantuTarget>();
  ball->heading = Vector3(0, 0, 1);
  ball->velocityMagnitude = 8;

  EnvironmentSetter* setter = EnvironmentSetter::instance();
  setter->SetUpEnvironment(5);
  setter->RefreshSnow(ball, camera);
  EXPECT_EQ(SnowEffects(), 0u);

  setter->SetUpEnvironment(806);
  setter->RefreshSnow(ball, camera);
  // The second refresh comes before any frame has run, so it must recognise the snowfall the first
  // one just made.
  setter->RefreshSnow(ball, camera);
  Step();
  ASSERT_EQ(SnowEffects(), 1u) << "one snowfall however often it is refreshed";
  FXSnowing* snow = FXSnowing::instance();
  EXPECT_EQ(snow->GetGameObject()->GetName(), "FX Snowing");
  ASSERT_NE(snow->particles, nullptr);
  // The lead is 8 x 0.25 = 2 along z: (1, 6, -8) becomes (1, 6, -6), then (1, 4, -6).
  EXPECT_TRUE(snow->particles->IsPlaying());
  // Camera + heading x (speed x 0.25), 2 m lower.
  EXPECT_EQ(snow->GetTransform()->GetPosition(), Vector3(1, 4, -6));

  eye->GetTransform()->SetPosition({1, 6, 30});
  ball->velocityMagnitude = 0;
  // No refresh is called here: the effect follows camera and ball by itself each frame. At speed 0
  // the lead vanishes, leaving only the 2 m drop.
  Step();
  EXPECT_EQ(snow->GetTransform()->GetPosition(), Vector3(1, 4, 30)) << "it follows the camera";

  setter->SetUpEnvironment(1);
  setter->RefreshSnow(ball, camera);
  // The instance is cleared immediately, but the object is only counted as gone after the next
  // step.
  EXPECT_EQ(FXSnowing::instance(), nullptr);
  Step();
  EXPECT_EQ(SnowEffects(), 0u);
}

TEST_F(EnvironmentSetterTest, WithoutTheSnowEffectTheSnowWorldIsNamedAndStaysDry) {
  std::filesystem::remove(folder.Path() / "Fx/Snow/Snow_Dense.object.json");
  EnvironmentSetter* setter = EnvironmentSetter::instance();
  setter->SetUpEnvironment(806);
  // Ball and camera may be null here: the call must end in the logged error without placing
  // anything.
  setter->RefreshSnow(nullptr, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Fx/Snow/Snow_Dense"));
  EXPECT_EQ(FXSnowing::instance(), nullptr);
  EXPECT_EQ(setter->environmentID, 806) << "the world itself is on";
}

TEST_F(EnvironmentSetterTest, EveryShippedWorldHasItsOwnLook) {
  // The list is written by hand, so a newly shipped world is checked only once its id is added.
  const std::vector<int32_t> worlds = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                       12, 13, 14, 15, 16, 17, 18, 19, 20, 806};
  std::vector<Color> fogs;
  for (int32_t world : worlds) {
    const std::shared_ptr<Environment> look = ResourceHandler::LoadEnvironment(world);
    ASSERT_NE(look, nullptr) << "world " << world;
    ASSERT_NE(look->skybox, nullptr) << "world " << world;
    // The setter takes its default sky colour from this property and level tints are written to
    // it.
    EXPECT_TRUE(look->skybox->HasProperty("_Tint")) << "world " << world;
    fogs.push_back(look->fogColor);
  }
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << "every record reads cleanly";
  // Fog fills the distance of every view, so it is what sets worlds apart most.
  for (size_t a = 0; a < fogs.size(); ++a) {
    // Starting at a + 1 compares each pair once and never a world with itself, whose distance of 0
    // would fail.
    for (size_t b = a + 1; b < fogs.size(); ++b) {
      const float apart = std::abs(fogs[a].r - fogs[b].r) + std::abs(fogs[a].g - fogs[b].g) +
                          std::abs(fogs[a].b - fogs[b].b);
      // The distance is the sum over three channels. Fogs 7 of 255 steps apart in each channel
      // pass (21 / 255 = 0.082), 6 steps fail (0.071).
      EXPECT_GT(apart, 0.08f) << "worlds " << worlds[a] << " and " << worlds[b];
    }
  }
  const Color snow = ResourceHandler::LoadEnvironment(806)->fogColor;
  // The darkest channel is tested, so a bright but coloured fog fails as well.
  EXPECT_GT(std::min({snow.r, snow.g, snow.b}), 0.9f) << "the snow world's fog is near white";
}

}  // namespace
}  // namespace game::testing
