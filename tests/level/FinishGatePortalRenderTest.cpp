// The gate's portal drawn for real: through the opening the game camera sees the other world's
// sky from its own viewpoint of that very frame, while the sky around the arch stays its own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/math/Quat.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/foundation/Environment.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/FinishGate.h"
#include "tests/level/LevelScene.h"
#include "tests/support/gl/TestWindow.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Judges the portal by pixels read back from a real GL frame. The fixture opens the window, loads
// two environments and builds a hub with a game camera; the test then samples one point inside the
// opening and one beside the arch. After that it releases the gate and makes each environment's
// skybox the global one in turn, to get reference colours for the same points. A reading shows the
// frame drawn by the latest Step, so a change of camera, gate or skybox needs a Step before the
// next Pixel.
constexpr int WIDTH = 192;
constexpr int HEIGHT = 108;

class FinishGatePortalRender : public LevelScene {
 public:
  void SetUp() override {
    ASSERT_NE(engine::testing::TestWindow(WIDTH, HEIGHT), nullptr)
        << "no GL 3.3 context (offscreen video driver)";
    engine::Resources::SetRoot(VANTU_CONTENT_DIR);
    engine::Resources::ClearCache();
    // These settings are global, so they are reset here and again in TearDown; otherwise the
    // skybox chosen below would carry over into the next test.
    engine::RenderSettings::Reset();
    render = &engine.GetOrAddSystem<engine::RenderSystem>();
    home = ResourceHandler::LoadEnvironment(1);
    away = ResourceHandler::LoadEnvironment(806);
    ASSERT_TRUE(home && away);
    engine::RenderSettings::skybox = home->skybox;

    auto* hub = engine::GameObject::Create("Game")->AddComponent<Gameplay>();
    hub->standAlone = false;
    engine::GameObject* rig = engine::GameObject::Create("Game camera");
    rig->GetTransform()->SetPositionAndRotation({0, 2.75f, -14}, engine::Quat::IDENTITY);
    game = rig->AddComponent<engine::Camera>();
    auto* cameraOperator = rig->AddComponent<CameraOperator>();
    // The operator is there for the hub to find the camera through, but disabled it leaves the
    // pose to the test.
    cameraOperator->SetEnabled(false);
    cameraOperator->theCamera = game;
    hub->cameraOperator = cameraOperator;
  }
  void TearDown() override { engine::RenderSettings::Reset(); }

  engine::Color32 Pixel(const Vector3& world) {
    std::shared_ptr<engine::Texture2D> screen = render->ReadScreen();
    EXPECT_NE(screen, nullptr);
    // EXPECT_NE does not end the function, so a null screen must still be caught before it is
    // read.
    if (!screen) return {};
    const Vector3 at = game->WorldToScreenPoint(world);
    return screen->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
  }

  // Sums the channel differences and leaves alpha out: (10, 20, 30) against (12, 17, 30) gives 2 +
  // 3 + 0 = 5.
  static int Difference(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }

  engine::RenderSystem* render = nullptr;
  engine::Camera* game = nullptr;
  std::shared_ptr<Environment> home;
  std::shared_ptr<Environment> away;
};

TEST_F(FinishGatePortalRender, TheOpeningShowsTheOtherSkyFromThisFramesViewpoint) {
  FinishGate* gate = ResourceHandler::GetFinishGate();
  ASSERT_NE(gate, nullptr);
  gate->GetGameObject()->SetActive(true);
  gate->SetOpenBarrier(1);
  gate->SetActivePortal(true, 806);
  Step();

  // Turned between frames: a portal following a frame late would show the last frame's sky.
  const engine::Quaternion turned = engine::Quat::Euler({-12, 6, 0});
  game->GetTransform()->SetRotation(turned);
  Step();
  const Vector3 opening(0.5f, 3.5f, 0);
  const Vector3 beside(-9, 3.5f, 0);
  const engine::Color32 throughPortal = Pixel(opening);
  const engine::Color32 homeSky = Pixel(beside);

  // The same view with the other world's sky everywhere and no gate.
  ResourceHandler::ReleaseFinishGate(gate);
  engine::RenderSettings::skybox = away->skybox;
  Step();
  const engine::Color32 awaySky = Pixel(opening);
  engine::RenderSettings::skybox = home->skybox;
  Step();
  const engine::Color32 homeSkyThere = Pixel(opening);

  // Without this gap the next check could pass with the wrong sky. A colour within 6 of the away
  // sky is then more than 30 - 6 = 24 from the home sky.
  ASSERT_GT(Difference(awaySky, homeSkyThere), 30) << "the two worlds' skies look alike here";
  EXPECT_LE(Difference(throughPortal, awaySky), 6);
  // The second reading comes from the last Step, drawn with the home skybox and the gate already
  // released.
  EXPECT_LE(Difference(homeSky, Pixel(beside)), 6);
}

}  // namespace
}  // namespace game::testing
