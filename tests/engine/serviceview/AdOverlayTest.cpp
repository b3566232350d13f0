/*
 * Shows ads through the mediation service and judges them by the pixels on screen, the events that
 * fire and the completion flag in the service log. The fixture starts the engine with JSON
 * settings, hooks handlers that append event names to a shared list, and then initializes and
 * loads. A typical test shows an ad, lets frames or seconds pass, taps, and compares the list in
 * order, so tests that go through several ads clear it in between. The banner geometry test works
 * on plain numbers and needs no engine.
 */
#include <string>
#include <vector>

#include "OverlayFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/LocalAdMediation.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/serviceview/WindowedAdPresenter.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {
namespace {

constexpr Color32 AD_BODY{44, 104, 196, 255};
constexpr Color32 BANNER{236, 196, 64, 255};

// With no load delay an ad is ready within a few frames. The 3 second length and 1 second skip
// time are what the waits in the tests are measured against.
const char* const SETTINGS = R"({"ads": {
  "interstitial": {"loadDelaySeconds": 0, "durationSeconds": 3, "skipAfterSeconds": 1},
  "rewarded": {"loadDelaySeconds": 0, "durationSeconds": 3, "skipAfterSeconds": 1},
  "banner": {"loadDelaySeconds": 0}}})";

class AdOverlayTest : public OverlayFixture {
 protected:
  // The handlers are hooked before Initialize so that no event is missed, and the two frames let
  // the load finish. FailedShowDrawsNothing calls this a second time, so it has to work again
  // after the engine is reset.
  void SetUp() override {
    Start(settings);
    AdMediation& ads = services->Ads();
    Record(ads.OnInterstitialOpened, "OnInterstitialOpened");
    Record(ads.OnInterstitialClicked, "OnInterstitialClicked");
    Record(ads.OnInterstitialClosed, "OnInterstitialClosed");
    Record(ads.OnInterstitialShowFailed, "OnInterstitialShowFailed");
    Record(ads.OnRewardedOpened, "OnRewardedOpened");
    Record(ads.OnRewardedClicked, "OnRewardedClicked");
    Record(ads.OnRewardGranted, "OnRewardGranted");
    Record(ads.OnRewardedClosed, "OnRewardedClosed");
    Record(ads.OnBannerClicked, "OnBannerClicked");
    ads.Initialize();
    ads.LoadInterstitial();
    Frames(2);
  }

  template <class... Args>
  void Record(Event<Args...>& event, std::string name) {
    // The event's arguments are dropped and just the name is kept. It is captured by value because
    // the handler outlives this call.
    event.Add([this, name](Args...) { calls.push_back(name); });
  }

  WindowedAdPresenter& Presenter() {
    // Casting to a reference throws std::bad_cast if the service is not the local one, so a wrong
    // setup fails here and not later.
    return dynamic_cast<WindowedAdPresenter&>(
        dynamic_cast<LocalAdMediation&>(services->Ads()).Presenter());
  }
  double Now() const { return engine->GetTime().unscaledTime; }
  // The "completed" flag the mediation logged with the last close.
  bool LoggedCompleted() {
    bool completed = false;
    const std::string text =
        Files::ReadAllText(temp.Path() / "services" / "ads.jsonl").value_or("");
    size_t at = text.rfind("Closed");
    if (at != std::string::npos)
      completed = text.find("\"completed\":true", at) != std::string::npos;
    return completed;
  }
  Rect Centre() const { return Rect(WIDTH / 2 - 20, HEIGHT / 2 - 20, 40, 40); }

  // A member and not a constant, so that a test can replace it before running SetUp again.
  std::string settings = SETTINGS;
  std::vector<std::string> calls;
};

TEST_F(AdOverlayTest, CountsDownOnScreenAndCompletesWhenWatchedToTheEnd) {
  services->Ads().ShowInterstitial("level_end");
  Frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"OnInterstitialOpened"}));
  // The seconds are rounded up: a few frames in, slightly under 3 are left and 3 is shown; one
  // second later, slightly under 2 are left and 2 is shown.
  EXPECT_EQ(Presenter().SecondsLeft(Now()), 3);
  EXPECT_TRUE(Near(Pixel(WIDTH / 2, HEIGHT / 2 - 60), AD_BODY));
  // The countdown line changes as the seconds go.
  const Rect countdown(0, HEIGHT - 60, WIDTH / 2, 60);
  // y counts from the bottom, so rows from HEIGHT - 60 up are the top of the screen. The picture
  // is taken before the second passes, to compare with the one after.
  auto before = Screen();
  Seconds(1);
  EXPECT_EQ(Presenter().SecondsLeft(Now()), 2);
  auto after = Screen();
  int changed = 0;
  for (int y = HEIGHT - 60; y < HEIGHT; ++y) {
    for (int x = 0; x < WIDTH / 2; ++x)
      changed += Near(before->GetPixel(x, y), after->GetPixel(x, y)) ? 0 : 1;
  }
  EXPECT_GT(changed, 20);
  EXPECT_GT(Covered(*after, countdown), 0);

  // Together with the second above this makes 3.1, just past the ad's 3 seconds, so it closes by
  // itself and counts as completed.
  Seconds(2.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"OnInterstitialOpened", "OnInterstitialClosed"}));
  EXPECT_TRUE(LoggedCompleted());
  EXPECT_FALSE(Presenter().IsShowing());
  EXPECT_EQ(Covered(*Screen(), Rect(0, 0, WIDTH, HEIGHT)), 0);
}

TEST_F(AdOverlayTest, RewardedCloseButtonWaitsForTheSkipTimeThenSkipsWithoutReward) {
  services->Ads().ShowRewarded("double_coins");
  Frames(2);
  const Rect close = WindowedAdPresenter::CloseButton(Frame());
  TapCentre(close);  // before the skip time: neither a close nor a click
  Frames(1);
  EXPECT_TRUE(Presenter().IsShowing());
  EXPECT_EQ(calls, (std::vector<std::string>{"OnRewardedOpened"}));

  // The frames already run plus one second pass the skip time of 1 but stay well short of 3. The
  // button now works, yet the ad was not watched to the end, so no reward is expected.
  Seconds(1);
  TapCentre(close);
  Frames(1);
  EXPECT_FALSE(Presenter().IsShowing());
  EXPECT_EQ(calls, (std::vector<std::string>{"OnRewardedOpened", "OnRewardedClosed"}));
  EXPECT_FALSE(LoggedCompleted());
}

TEST_F(AdOverlayTest, WatchedRewardedAdRewardsAndInterstitialClosesAtOnce) {
  services->Ads().ShowRewarded("double_coins");
  // 3.1 seconds pass the full length without a tap. The reward has to arrive before the close, and
  // the order of the list checks that.
  Seconds(3.1);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"OnRewardedOpened", "OnRewardGranted", "OnRewardedClosed"}));
  calls.clear();
  services->Ads().ShowInterstitial("level_end");
  Frames(2);
  // Tapped after two frames, the interstitial closes, though its settings hold a skipAfterSeconds
  // of 1 too. The wait for the button is expected of rewarded ads alone.
  TapCentre(WindowedAdPresenter::CloseButton(Frame()));
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"OnInterstitialOpened", "OnInterstitialClosed"}));
  EXPECT_FALSE(LoggedCompleted());
}

TEST_F(AdOverlayTest, TappingTheAdBodyReportsClicksAndKeepsItOpen) {
  services->Ads().ShowInterstitial("level_end");
  Frames(2);
  TapCentre(Centre());
  // A spot near the corner, to show that the ad takes clicks away from its centre too. Each of the
  // two taps must give one click.
  Tap(Vector2(40, 40));
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"OnInterstitialOpened", "OnInterstitialClicked",
                                             "OnInterstitialClicked"}));
  EXPECT_TRUE(Presenter().IsShowing());
}

TEST_F(AdOverlayTest, AFingerTapCountsWithoutTheMouseStandingIn) {
  // With this off, a touch no longer produces mouse input, so the click can come only from the
  // presenter reading touches itself.
  Input::SetSimulateMouseWithTouches(false);
  services->Ads().ShowInterstitial("level_end");
  Frames(2);
  InputScript script;
  InputEvent begin;
  begin.type = InputEventType::TouchBegin;
  begin.hasPosition = true;
  begin.position = Vector2(WIDTH / 2, HEIGHT / 2);
  // Copies the position from the begin event; just the frame and the type differ, so the finger
  // lifts one frame later where it went down.
  InputEvent end = begin;
  end.frame = 1;
  end.type = InputEventType::TouchEnd;
  script.events = {begin, end};
  Input::System().PlayScript(script);
  Frames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"OnInterstitialOpened", "OnInterstitialClicked"}));
}

TEST_F(AdOverlayTest, SceneFogDoesNotTintTheOverlay) {
  // Strong red fog that is full at distance 10 would visibly shift the blue ad body if the overlay
  // were drawn with the scene's fog.
  RenderSettings::fog = true;
  RenderSettings::fogColor = Color(1, 0, 0, 1);
  RenderSettings::fogStartDistance = 0;
  RenderSettings::fogEndDistance = 10;
  services->Ads().ShowInterstitial("level_end");
  Frames(2);
  EXPECT_TRUE(Near(Pixel(WIDTH / 2, HEIGHT / 2 - 60), AD_BODY));
}

TEST_F(AdOverlayTest, FailedShowDrawsNothing) {
  // SetUp has already started an engine with the normal settings, so that one goes first. A
  // showFailureRate of 1 then makes the show fail for certain.
  engine.reset();
  settings = R"({"ads": {"interstitial": {"loadDelaySeconds": 0, "showFailureRate": 1}}})";
  calls.clear();
  SetUp();
  services->Ads().ShowInterstitial("level_end");
  Frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"OnInterstitialShowFailed"}));
  EXPECT_FALSE(views->IsDrawing());
  EXPECT_EQ(Covered(*Screen(), Rect(0, 0, WIDTH, HEIGHT)), 0);
}

TEST_F(AdOverlayTest, BannerStripSitsWhereAskedAndReportsTapsOnIt) {
  for (BannerPosition position : {BannerPosition::Top, BannerPosition::Bottom}) {
    SCOPED_TRACE(position == BannerPosition::Top ? "top" : "bottom");
    calls.clear();
    services->Ads().LoadBanner(BannerSize::Banner, position, "menu");
    Frames(3);
    const Rect strip = WindowedAdPresenter::BannerStrip(Frame(), BannerSize::Banner, position);
    const int insideY = static_cast<int>(strip.y + 2);
    // A row at the opposite edge from the strip, which must still show the game: row 2 for a top
    // banner, HEIGHT - 3 for a bottom one.
    const int otherY = position == BannerPosition::Top ? 2 : HEIGHT - 3;
    EXPECT_TRUE(Near(Pixel(4, insideY), BANNER));
    EXPECT_TRUE(Near(Pixel(4, otherY), GAME));

    Tap(Vector2(WIDTH / 2, HEIGHT / 2));  // the game's, not the banner's
    TapCentre(strip);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnBannerClicked"}));

    // Takes the banner away before the next position is tried, and the check below finds no trace
    // of it on screen.
    services->Ads().DestroyBanner();
    Frames(1);
    EXPECT_EQ(Covered(*Screen(), Rect(0, 0, WIDTH, HEIGHT)), 0);
  }
}

// The expected sizes follow a scale of width / 640. At 320x100 that is 0.5, so the 300x250
// rectangle becomes 150x125 and its height is then cut to 100. At 360x640 it is 0.5625: 15% of the
// height would be 96, more than the large strip's 90 * 0.5625 = 50.625, so the adaptive banner
// gets the latter.
TEST(BannerStripTest, SizesGiveTheirHeightsInPointsScaledWithTheLayout) {
  struct Case {
    float width, height;
    BannerSize size;
    float expectedWidth, expectedHeight;
  };
  // 640x360 is the layout's own size (a unit per pixel); the others scale it by 2 and by 0.5625.
  const Case cases[] = {
      {640, 360, BannerSize::Banner, 640, 50},
      {640, 360, BannerSize::Large, 640, 90},
      {640, 360, BannerSize::Rectangle, 300, 250},
      {640, 360, BannerSize::Adaptive, 640, 54},  // 15% of the height
      {1280, 720, BannerSize::Banner, 1280, 100},
      {1280, 720, BannerSize::Rectangle, 600, 500},
      {1280, 720, BannerSize::Adaptive, 1280, 108},
      {360, 640, BannerSize::Large, 360, 50.625f},
      {360, 640, BannerSize::Rectangle, 168.75f, 140.625f},
      {360, 640, BannerSize::Adaptive, 360, 50.625f},  // held at the large strip's 90 points
      {320, 100, BannerSize::Rectangle, 150, 100},     // never taller than the screen
  };
  for (const Case& c : cases) {
    OverlayFrame frame;
    frame.width = c.width;
    frame.height = c.height;
    for (BannerPosition position : {BannerPosition::Top, BannerPosition::Bottom}) {
      SCOPED_TRACE(::testing::Message()
                   << c.width << "x" << c.height << " size " << static_cast<int>(c.size) << " top "
                   << (position == BannerPosition::Top));
      const Rect strip = WindowedAdPresenter::BannerStrip(frame, c.size, position);
      EXPECT_FLOAT_EQ(strip.width, c.expectedWidth);
      EXPECT_FLOAT_EQ(strip.height, c.expectedHeight);
      EXPECT_FLOAT_EQ(strip.x, (c.width - c.expectedWidth) / 2);
      // y is the strip's lower edge, counted from the bottom: 0 for a bottom banner, and at
      // 640x360 a top one of height 50 starts at 310.
      EXPECT_FLOAT_EQ(strip.y, position == BannerPosition::Top ? c.height - c.expectedHeight : 0);
    }
  }
}

TEST_F(AdOverlayTest, BannerIsDrawnAtItsSize) {
  for (BannerSize size :
       {BannerSize::Banner, BannerSize::Large, BannerSize::Rectangle, BannerSize::Adaptive}) {
    SCOPED_TRACE(static_cast<int>(size));
    services->Ads().LoadBanner(size, BannerPosition::Bottom, "menu");
    Frames(3);
    const Rect strip = WindowedAdPresenter::BannerStrip(Frame(), size, BannerPosition::Bottom);
    const int left = static_cast<int>(strip.x) + 2;
    const int top = static_cast<int>(strip.y + strip.height);
    EXPECT_TRUE(Near(Pixel(left, top - 2), BANNER));
    EXPECT_TRUE(Near(Pixel(left, top + 2), GAME));
    // Matters for the rectangle, which is narrower than the screen. The other sizes span the full
    // width, so strip.x is 0 and the area is empty.
    EXPECT_EQ(Covered(*Screen(), Rect(0, 0, strip.x, strip.height)), 0) << "beside the banner";
    services->Ads().DestroyBanner();
  }
}

TEST_F(AdOverlayTest, GameCamerasDoNotPickTheOverlayUp) {
  services->Ads().ShowInterstitial("level_end");
  Frames(2);
  ASSERT_TRUE(views->IsDrawing());
  // The game camera sees every layer and looks where the overlay's quads are.
  gameCamera->GetTransform()->SetPosition(Vector3(0.008f, 0.005f, -1));
  // The game camera draws into a texture of its own, so the overlay that is on screen at that
  // moment cannot be mistaken for something this camera drew.
  auto target = std::make_shared<RenderTexture>(WIDTH, HEIGHT);
  gameCamera->targetTexture = target;
  render->Render(*gameCamera);
  gameCamera->targetTexture = nullptr;
  EXPECT_EQ(Covered(*target->ReadPixels(), Rect(0, 0, WIDTH, HEIGHT)), 0);
}

TEST_F(AdOverlayTest, TheAdIsDrawnOverTheInterfacesOverlayCanvases) {
  engine->GetOrAddSystem<UiSystem>();
  GameObject* cover = GameObject::Create("Cover");
  cover->AddComponent<Canvas>()->sortingOrder = 30000;
  GameObject* panel = GameObject::Create("Panel");
  panel->GetTransform()->SetParent(cover->GetTransform(), false);
  auto* rect = panel->AddComponent<RectTransform>();
  // Anchors from 0 to 1 with no extra size stretch the panel over the whole canvas, so the sampled
  // pixel lies on it.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  panel->AddComponent<Image>()->SetColor(Color(1, 0, 0, 1));
  constexpr Color32 RED{255, 0, 0, 255};
  Frames(1);
  // Fatal, because if the red panel were not drawn, the ad showing at this pixel later would prove
  // nothing about their order.
  ASSERT_TRUE(Near(Pixel(WIDTH / 2, HEIGHT / 2 - 60), RED)) << "the canvas draws";
  services->Ads().ShowInterstitial("level_end");
  Frames(2);
  EXPECT_TRUE(Near(Pixel(WIDTH / 2, HEIGHT / 2 - 60), AD_BODY));
  // Past the ad's 3 seconds, so the canvas must be visible again.
  Seconds(3.5);
  EXPECT_TRUE(Near(Pixel(WIDTH / 2, HEIGHT / 2 - 60), RED));
}

TEST_F(AdOverlayTest, StaysOnScreenThroughASceneLoad) {
  services->Ads().ShowInterstitial("level_end");
  Frames(2);
  // The new scene brings its own camera with a solid background. The ad must stay above it, and
  // its countdown must go on through the load.
  SceneManager::Register("Next", [](Scene&) {
    Camera* camera = GameObject::Create("GameCamera")->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 128 / 255.0f, 0, 1);
  });
  ASSERT_TRUE(SceneManager::LoadScene("Next"));
  Frames(2);
  EXPECT_TRUE(Near(Pixel(WIDTH / 2, HEIGHT / 2 - 60), AD_BODY));
  Seconds(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"OnInterstitialOpened", "OnInterstitialClosed"}));
}

TEST_F(AdOverlayTest, FullScreenAdCoversTheBannerAndTakesItsTaps) {
  services->Ads().LoadBanner(BannerSize::Banner, BannerPosition::Bottom, "menu");
  Frames(3);
  // Shown while the banner is up. A tap where the banner lies must then count as a click on the
  // interstitial, with no OnBannerClicked in the list.
  services->Ads().ShowInterstitial("level_end");
  Frames(2);
  const Rect strip =
      WindowedAdPresenter::BannerStrip(Frame(), BannerSize::Banner, BannerPosition::Bottom);
  EXPECT_FALSE(Near(Pixel(4, static_cast<int>(strip.y + 2)), BANNER));
  TapCentre(strip);
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"OnInterstitialOpened", "OnInterstitialClicked"}));
}

}  // namespace
}  // namespace engine::testing
