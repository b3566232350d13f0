// Pointer input the overlays own never reaches the game's Input queries, and is not lost for them.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "OverlayFixture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/LocalAdMediation.h"
#include "engine/platform/NotificationService.h"
#include "engine/serviceview/NotificationToast.h"
#include "engine/serviceview/WindowedAdPresenter.h"
#include "engine/serviceview/WindowedDialogPresenter.h"

namespace engine::testing {
namespace {

// What the game would steer the ball with.
class PointerProbe : public Component {
 public:
  // A frame can raise more than one count. A Tap on the game gives {1, 1, 1}: its first frame is
  // both a press and a held frame, its second only a release.
  void Update() override {
    if (Input::GetMouseButtonDown(0)) ++seen[0];
    if (Input::GetMouseButton(0)) ++seen[1];
    if (Input::GetMouseButtonUp(0)) ++seen[2];
  }
  // Presses, frames held and releases.
  std::vector<int> seen{0, 0, 0};
};

// Sets what the ads report as clicked against what the game saw of the same pointer. Each test
// starts with the probe running and an interstitial loaded but not shown.
class OverlayInputTest : public OverlayFixture {
 protected:
  void SetUp() override {
    Start(R"({"ads": {"interstitial": {"loadDelaySeconds": 0, "durationSeconds": 3},
                      "banner": {"loadDelaySeconds": 0}}})");
    probe = GameObject::Create("Game")->AddComponent<PointerProbe>();
    AdMediation& ads = services->Ads();
    ads.OnInterstitialClicked.Add([this] { calls.push_back("OnInterstitialClicked"); });
    ads.OnBannerClicked.Add([this] { calls.push_back("OnBannerClicked"); });
    ads.Initialize();
    ads.LoadInterstitial();
    Frames(2);
  }
  // What the game saw since the last call.
  std::vector<int> GameSaw() { return std::exchange(probe->seen, {0, 0, 0}); }

  PointerProbe* probe = nullptr;
  std::vector<std::string> calls;
};

TEST_F(OverlayInputTest, FullScreenAdTakesTheClickAndTheGameGetsThePointerBackAfterIt) {
  services->Ads().ShowInterstitial("level_end");
  Frames(2);
  GameSaw();
  Tap(Vector2(WIDTH / 2, HEIGHT / 2));
  Frames(1);
  EXPECT_EQ(GameSaw(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(calls, (std::vector<std::string>{"OnInterstitialClicked"}));

  // 186 frames, enough for the 3-second ad to end by itself.
  Seconds(3.1);
  // The casts are to references, so a mediation or presenter of another type throws and fails the
  // test.
  ASSERT_FALSE(dynamic_cast<WindowedAdPresenter&>(
                   dynamic_cast<LocalAdMediation&>(services->Ads()).Presenter())
                   .IsShowing());
  Tap(Vector2(WIDTH / 2, HEIGHT / 2));
  EXPECT_EQ(GameSaw(), (std::vector<int>{1, 1, 1}));
  // Still the one click from before: the second tap went to the game, not to the ad that has
  // ended.
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(OverlayInputTest, AdAppearingMidPressEndsTheGamesPressOnce) {
  InputScript script;
  InputEvent down;
  down.type = InputEventType::MouseDown;
  down.hasPosition = true;
  down.position = Vector2(WIDTH / 2, HEIGHT / 2);
  InputEvent up = down;
  up.type = InputEventType::MouseUp;
  // Only two frames run before the ad is shown, so the button is still down when it appears.
  up.frame = 6;
  script.events = {down, up};
  Input::System().PlayScript(script);
  Frames(2);
  // One press, counted as held in both frames, and no release yet.
  EXPECT_EQ(GameSaw(), (std::vector<int>{1, 2, 0}));
  services->Ads().ShowInterstitial("level_end");
  Frames(6);
  // The game gets a single release. The six frames include the one where the button really goes
  // up, and that must not reach the game as a second release.
  EXPECT_EQ(GameSaw(), (std::vector<int>{0, 0, 1}));
  EXPECT_TRUE(calls.empty()) << "a press that began on the game is no click on the ad";
}

TEST_F(OverlayInputTest, ModalDialogTakesEveryTapIncludingTheOneThatClosesIt) {
  std::optional<bool> answer;
  services->Publisher().RequestTrackingAuthorization([&](bool yes) { answer = yes; });
  Frames(2);
  GameSaw();
  Tap(Vector2(10, 10));
  // The dialog goes away because of this tap, yet neither its press nor its release may fall
  // through to the game.
  TapCentre(WindowedDialogPresenter::AcceptButton(Frame()));
  Frames(2);
  EXPECT_EQ(answer, std::optional<bool>(true));
  EXPECT_EQ(GameSaw(), (std::vector<int>{0, 0, 0}));
}

TEST_F(OverlayInputTest, BannerTakesOnlyTapsOnItAndTheToastNone) {
  services->Ads().LoadBanner(BannerSize::Banner, BannerPosition::Bottom, "menu");
  NotificationService& notifications = services->Notifications();
  notifications.RegisterChannel(NotificationChannel{"daily", "Daily", ""});
  NotificationRequest request;
  request.id = 1;
  request.channelId = "daily";
  request.title = "Daily bonus";
  request.delaySeconds = 1;
  ASSERT_TRUE(notifications.Schedule(request));
  // Two seconds pass the one-second delay, so the toast is up together with the banner.
  wallTicks += 2LL * 10'000'000;
  Frames(3);
  ASSERT_TRUE(views->IsDrawing());
  GameSaw();

  struct Case {
    // Each row gives the tapped rectangle, the presses, held frames and releases the game should
    // see, and the ad clicks to expect. The toast's row matches that of the bare game: it is drawn
    // but lets the pointer through.
    const char* name;
    Rect where;
    std::vector<int> game;
    size_t bannerClicks;
  };
  const Case cases[] = {
      {"on the banner",
       WindowedAdPresenter::BannerStrip(Frame(), BannerSize::Banner, BannerPosition::Bottom),
       {0, 0, 0},
       1},
      {"on the game", Rect(WIDTH / 2 - 10, HEIGHT / 2 - 10, 20, 20), {1, 1, 1}, 0},
      {"on the toast", NotificationToast::Panel(Frame()), {1, 1, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counts start afresh for each row, or the banner's click would be counted against the rows
    // after it.
    calls.clear();
    TapCentre(c.where);
    // One frame beyond the two of the tap, so a late event would be counted too.
    Frames(1);
    EXPECT_EQ(GameSaw(), c.game);
    EXPECT_EQ(calls.size(), c.bannerClicks);
  }
}

}  // namespace
}  // namespace engine::testing
