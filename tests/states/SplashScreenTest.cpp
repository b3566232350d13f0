// The splash screen: the picture's alpha frame by frame as it fades in, the bar's place and size
// from its background, the two edges of the progress (exactly 1, above 1), and the fade-out on
// game time that ends with the screen gone and no longer listening.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectComponents.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiTextComponents.h"
#include "src/states/SplashScreen.h"
#include "src/states/StateLoading.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;

// A splash built as the scene holds it: the component on the root, its renderers on children,
// the bar's background at local x scale 768 standing at (0, 2, 3).
class SplashScreenTest : public ::testing::Test {
 protected:
  SplashScreenTest() {
    GameObject* root = GameObject::Create("SplashScreen");
    root->SetActive(false);
    splash = root->AddComponent<SplashScreen>();
    splash->splashGreyLeft = Renderer(root, "Grey Left");
    splash->splashGreyRight = Renderer(root, "Grey Right");
    splash->splash = Renderer(root, "Splash");
    splash->loading = Renderer(root, "Loading");
    background = Renderer(root, "Loading BG");
    background->GetTransform()->SetLocalScale(Vector3(768, 10, 1));
    background->GetTransform()->SetPosition(Vector3(0, 2, 3));
    splash->loadingBG = background;
    listenersBefore = StateLoading::OnLoadProgressUpdate.Count();
    root->SetActive(true);
  }
  ~SplashScreenTest() override { engine::Resources::ClearCache(); }

  static SpriteRenderer* Renderer(GameObject* root, const char* name) {
    GameObject* child = GameObject::Create(name);
    child->GetTransform()->SetParent(root->GetTransform(), false);
    return child->AddComponent<SpriteRenderer>();
  }

  float Alpha(SpriteRenderer* renderer) const { return renderer->color.a; }
  SpriteRenderer* Bar() const { return splash->loading.Get(); }

  engine::Engine engine;
  SplashScreen* splash = nullptr;
  SpriteRenderer* background = nullptr;
  size_t listenersBefore = 0;
};

TEST_F(SplashScreenTest, FadesThePictureInOverFourFramesAfterThree) {
  EXPECT_EQ(StateLoading::OnLoadProgressUpdate.Count(), listenersBefore + 1);
  EXPECT_EQ(Alpha(splash->splashGreyLeft.Get()), 0);
  EXPECT_EQ(Alpha(splash->splashGreyRight.Get()), 0);
  std::vector<float> panels;
  std::vector<float> pictures;
  std::vector<bool> loaded;
  for (int frame = 1; frame <= 9; ++frame) {
    engine.RunFrame();
    panels.push_back(Alpha(splash->splashGreyRight.Get()));
    pictures.push_back(Alpha(splash->splash.Get()));
    loaded.push_back(splash->splashSprite != nullptr);
  }
  EXPECT_EQ(panels, (std::vector<float>{0, 0, 0, 0.25f, 0.5f, 0.75f, 1, 1, 1}));
  EXPECT_EQ(std::vector<float>(pictures.begin() + 3, pictures.end()),
            (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1, 1}));
  EXPECT_EQ(Alpha(splash->splashGreyLeft.Get()), 1);
  // The picture comes with the first visible frame.
  EXPECT_EQ(loaded, (std::vector<bool>{false, false, false, true, true, true, true, true, true}));
  EXPECT_EQ(splash->splash->GetSprite(), splash->splashSprite);
}

TEST_F(SplashScreenTest, TheBarTakesItsPlaceAndSizeFromItsBackground) {
  struct Case {
    float progress;
    float x;
    float scaleX;
  };
  // x = -(768 / 768) (1 - progress), the empty place below 0; the scale follows the value.
  const Case cases[] = {{0, -1, 0},  {0.5f, -0.5f, 384}, {0.25f, -0.75f, 192},
                        {1, 0, 768}, {-0.5f, -1, -384},  {1.0f / 12, -11.0f / 12, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    splash->SetLoading(c.progress);
    const Vector3 position = Bar()->GetTransform()->GetPosition();
    EXPECT_NEAR(position.x, c.x, 1e-5);
    EXPECT_NEAR(position.y, 2, 1e-5);
    EXPECT_NEAR(position.z, 3, 1e-5);
    const Vector3 scale = Bar()->GetTransform()->GetLocalScale();
    EXPECT_NEAR(scale.x, c.scaleX, 1e-3);
    EXPECT_EQ(scale.y, 10);
    EXPECT_EQ(scale.z, 1);
  }
  // Exactly 1 fills the bar and starts nothing.
  EXPECT_FALSE(splash->finishLoadingStarted);
  // Progress during the fade-in moves the bar at once.
  engine.RunFrame();
  splash->SetLoading(0.5f);
  EXPECT_NEAR(Bar()->GetTransform()->GetLocalScale().x, 384, 1e-3);
}

TEST_F(SplashScreenTest, AboveOneFadesOutOnGameTimeThenTheScreenIsGone) {
  for (int i = 0; i < 8; ++i) engine.RunFrame();
  splash->SetLoading(0.5f);
  splash->SetLoading(2);
  EXPECT_TRUE(splash->finishLoadingStarted);
  // Nothing else happens with it: the bar stays where it was.
  EXPECT_NEAR(Bar()->GetTransform()->GetLocalScale().x, 384, 1e-3);
  // A second value above 1 does not start it again.
  splash->SetLoading(3);

  for (int frame = 1; frame <= 9; ++frame) engine.RunFrame();
  EXPECT_TRUE(Bar()->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(Alpha(splash->splash.Get()), 1);
  engine.RunFrame();
  EXPECT_FALSE(Bar()->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(background->GetGameObject()->IsActiveSelf());

  // A third of a second at time scale 1: the alpha falls by 3 per second of game time.
  std::vector<float> fade{Alpha(splash->splash.Get())};
  const engine::Ref<SplashScreen> screen = splash;
  const engine::Ref<SpriteRenderer> picture = splash->splash;
  while (picture && fade.size() < 40) {
    engine.RunFrame();
    if (picture) fade.push_back(Alpha(picture.Get()));
  }
  EXPECT_EQ(fade.front(), 1);
  EXPECT_NEAR(fade[1], 0.95f, 1e-4);
  EXPECT_NEAR(fade[10], 0.5f, 1e-4);
  EXPECT_EQ(fade.back(), 0);
  EXPECT_GE(fade.size(), 21u);
  EXPECT_LE(fade.size(), 23u);
  EXPECT_FALSE(picture);  // destroyed at once, before the screen itself
  EXPECT_TRUE(screen);
  engine.RunFrame();
  engine.RunFrame();
  EXPECT_FALSE(screen);
  EXPECT_EQ(GameObject::Find("SplashScreen"), nullptr);
  EXPECT_EQ(StateLoading::OnLoadProgressUpdate.Count(), listenersBefore);
}

TEST_F(SplashScreenTest, AtTimeScaleZeroTheFadeWaits) {
  for (int i = 0; i < 8; ++i) engine.RunFrame();
  splash->SetLoading(2);
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 120; ++i) engine.RunFrame();
  engine::Time::SetTimeScale(1);
  ASSERT_TRUE(splash->splash);
  EXPECT_EQ(Alpha(splash->splash.Get()), 1);
  EXPECT_FALSE(Bar()->GetGameObject()->IsActiveSelf());
}

TEST(SplashScreenContent, WithoutItsPictureTheSplashStillFadesAndEnds) {
  engine::testing::TempFolder folder;
  const std::filesystem::path previous = engine::Resources::Root();
  engine::Resources::SetRoot(folder.Path());
  {
    engine::Engine engine;
    GameObject* root = GameObject::Create("SplashScreen");
    root->SetActive(false);
    auto* splash = root->AddComponent<SplashScreen>();
    GameObject* picture = GameObject::Create("Splash");
    picture->GetTransform()->SetParent(root->GetTransform(), false);
    splash->splash = picture->AddComponent<SpriteRenderer>();
    root->SetActive(true);
    for (int i = 0; i < 8; ++i) engine.RunFrame();
    EXPECT_EQ(splash->splashSprite, nullptr);
    EXPECT_EQ(splash->splash->color.a, 1);
    splash->SetLoading(2);
    for (int i = 0; i < 40; ++i) engine.RunFrame();
    EXPECT_EQ(GameObject::Find("SplashScreen"), nullptr);
  }
  engine::Resources::SetRoot(previous);
}

// The shipped splash: its bar grows from its background's left edge and fills it at 1.
TEST(SplashScreenContent, TheShippedBarGrowsFromItsBackgroundsLeftEdge) {
  engine::EffectComponents::Register();
  engine::UiTextComponents::Register();
  engine::Resources::RegisterComponent<engine::Camera>();
  engine::Resources::RegisterComponent<SplashScreen>();
  engine::Engine engine;
  GameObject* prefab = engine::Resources::LoadTemplate("Prefabs/SplashScreen");
  ASSERT_NE(prefab, nullptr);
  auto* splash = engine::Instantiate(prefab)->GetComponent<SplashScreen>();
  ASSERT_NE(splash, nullptr);
  ASSERT_TRUE(splash->loading && splash->loadingBG && splash->splash && splash->loadCamera);
  const engine::Bounds full = splash->loadingBG->GetBounds();
  for (float progress : {0.25f, 5.0f / 12, 1.0f}) {
    SCOPED_TRACE(progress);
    splash->SetLoading(progress);
    const engine::Bounds bar = splash->loading->GetBounds();
    EXPECT_NEAR(bar.Min().x, full.Min().x, 1e-3);
    EXPECT_NEAR(bar.Size().x, full.Size().x * progress, 1e-3);
  }
  // The picture stands between its panels and fills the splash camera's height.
  for (int i = 0; i < 5; ++i) engine.RunFrame();
  ASSERT_TRUE(splash->splashSprite);
  EXPECT_NEAR(splash->splash->GetBounds().Size().y, 2 * splash->loadCamera->orthographicSize, 1e-3);
  engine::Resources::ClearCache();
}

}  // namespace
}  // namespace game
