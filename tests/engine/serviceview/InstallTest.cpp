// The windowed views arriving after the game has set up its services.
#include <optional>
#include <string>
#include <vector>

#include "OverlayFixture.h"
#include "engine/serviceview/WindowedAdPresenter.h"
#include "engine/serviceview/WindowedDialogPresenter.h"

namespace engine::testing {
namespace {

constexpr Color32 AD_BODY{44, 104, 196, 255};
constexpr Color32 PANEL{244, 244, 248, 255};

// Starts without the views, so that each test picks the moment they arrive. The scripted times are
// short but not zero, which lets an ad, a review dialog or the publisher's start-up still be under
// way at that moment.
class InstallTest : public OverlayFixture {
 protected:
  void SetUp() override {
    Start(R"({"ads": {"interstitial": {"loadDelaySeconds": 0, "durationSeconds": 3},
                      "rewarded": {"loadDelaySeconds": 0, "durationSeconds": 1.2,
                                   "outcomes": ["complete"]}},
              "publisher": {"initDelaySeconds": 0.5},
              "review": {"closeAfterSeconds": 0.8}})",
          false);
  }

  template <class... Args>
  void Record(Event<Args...>& event, std::string name) {
    // The name is captured by value because the listener outlives this call. The event's arguments
    // are dropped, so one recorder fits every signature.
    event.Add([this, name](Args...) { calls.push_back(name); });
  }
  // Fills the views pointer that Start left null, so nothing may use views before this call. The
  // frame lets the new views run once before the checks.
  void Install() {
    views = &ServiceViews::Install(*services);
    Frames(1);
  }

  // Tests compare the whole list, which checks order and count together: an event raised twice
  // fails.
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(InstallTest, AdsKeepTheGamesListenersAndTheAdOnScreenEndsOnce) {
  AdMediation& ads = services->Ads();
  Record(ads.OnRewardedOpened, "RewardedOpened");
  Record(ads.OnRewardGranted, "RewardGranted");
  Record(ads.OnRewardedClosed, "RewardedClosed");
  Record(ads.OnRewardedShowFailed, "RewardedShowFailed");
  Record(ads.OnInterstitialOpened, "InterstitialOpened");
  Record(ads.OnInterstitialClosed, "InterstitialClosed");
  Record(ads.OnInterstitialShowFailed, "InterstitialShowFailed");
  ads.SetRewardedManualLoading(true);
  ads.Initialize();
  ads.LoadRewarded();
  ads.LoadInterstitial();
  Frames(2);
  ads.ShowRewarded("revive");  // scripted, still running when the views arrive
  Frames(2);

  Install();
  // The same address shows that Install kept the service object, and with it the listeners added
  // above.
  EXPECT_EQ(&services->Ads(), &ads);
  EXPECT_FALSE(views->IsDrawing()) << "the running ad is not the window's";
  // The ad runs 1.2 seconds, or 72 frames, and some have passed already, so 72 more see it to its
  // end.
  Seconds(1.2);
  EXPECT_EQ(calls, (Calls{"RewardedOpened", "RewardGranted", "RewardedClosed"}));

  // The ad loaded before the views came is shown on screen.
  calls.clear();
  ads.ShowInterstitial("level_end");
  Frames(2);
  EXPECT_TRUE(Near(Pixel(WIDTH / 2, HEIGHT / 2 - 60), AD_BODY));
  TapCentre(WindowedAdPresenter::CloseButton(Frame()));
  Frames(1);
  EXPECT_EQ(calls, (Calls{"InterstitialOpened", "InterstitialClosed"}));
  EXPECT_FALSE(views->IsDrawing());
}

TEST_F(InstallTest, DialogServicesKeepTheirStateAndOpenDialogsAnswerOnce) {
  PublisherService& publisher = services->Publisher();
  Record(publisher.OnReady, "PublisherReady");
  publisher.Initialize();
  // A list, so a dialog answered by both the script and the window would leave two entries.
  std::vector<bool> reviews;
  services->Review().RequestReview([&](bool shown) { reviews.push_back(shown); });
  Frames(2);

  Install();
  EXPECT_EQ(&services->Publisher(), &publisher);
  EXPECT_FALSE(views->IsDrawing()) << "the open review dialog is the script's";
  // Sixty frames cover both things begun before Install: the publisher's 0.5 seconds and the
  // review's 0.8.
  Seconds(1);
  EXPECT_EQ(calls, Calls{"PublisherReady"});
  EXPECT_TRUE(publisher.IsReady());
  EXPECT_EQ(reviews, std::vector<bool>{true});

  std::optional<bool> tracking;
  publisher.RequestTrackingAuthorization([&](bool allowed) { tracking = allowed; });
  Frames(2);
  EXPECT_TRUE(Near(Pixel(WIDTH / 2, HEIGHT / 2 + 20), PANEL));
  TapCentre(WindowedDialogPresenter::DeclineButton(Frame()));
  Frames(2);
  // An empty optional does not equal false, so this also proves that the callback ran.
  EXPECT_EQ(tracking, false);

  services->Review().RequestReview([&](bool shown) { reviews.push_back(shown); });
  // Longer than the scripted 0.8 seconds: a dialog still run by the script would have closed by
  // now.
  Seconds(1);
  EXPECT_TRUE(Near(Pixel(WIDTH / 2, HEIGHT / 2 + 20), PANEL)) << "waits for the player now";
  TapCentre(WindowedDialogPresenter::AcceptButton(Frame()));
  Frames(2);
  // The first answer came from the script, the second from the button.
  EXPECT_EQ(reviews, (std::vector<bool>{true, true}));
  EXPECT_FALSE(views->IsDrawing());
}

}  // namespace
}  // namespace engine::testing
