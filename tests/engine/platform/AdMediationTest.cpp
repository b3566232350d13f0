// The simulated ad network driven through its interface: callback order, timing and content.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/LocalAdMediation.h"
#include "engine/platform/ScriptedAdPresenter.h"
#include "tests/engine/platform/ServiceFixture.h"
#include "tests/engine/platform/StandaloneServices.h"

namespace engine {
namespace {

// Drives the simulated ad network through its calls and compares the callbacks it raises, recorded
// as strings in arrival order, with an expected sequence. The first test goes through the engine's
// services and their event file; the others build a network on standalone services and move
// simulated time by hand. The usual path is to subscribe, initialise, load, advance until the load
// answers, clear the record, show, advance again and compare. The last tests give the network a
// presenter that the test controls, to see what happens to an ad or a banner when presenters
// change.
class AdMediationTest : public testing::ServiceFixture {
 protected:
  // Writes the settings, then subscribes to every callback of the network.
  AdMediation& Start(const std::string& settings) {
    WriteSettings(settings);
    AdMediation& ads = Services().Ads();
    // Each helper returns a closure with its own copy of the name, so it stays valid after Start
    // returns. The fixture itself is captured by pointer, because calls lives there.
    auto record = [this](std::string name) { return [this, name] { calls.push_back(name); }; };
    // Failures keep their code, so a test can tell causes apart: a show failing with code 4 is
    // recorded as "RewardedShowFailed 4".
    auto error = [this](std::string name) {
      return
          [this, name](const AdError& e) { calls.push_back(name + " " + std::to_string(e.code)); };
    };
    // Placement, reward name and amount are joined with spaces, as in "Rewarded Level_Complete
    // Coins 5".
    auto placement = [this](std::string name) {
      return [this, name](const AdPlacementReward& info) {
        calls.push_back(name + " " + info.placementName + " " + info.rewardName + " " +
                        std::to_string(info.rewardAmount));
      };
    };
    ads.OnInterstitialReady.Add(record("InterstitialReady"));
    ads.OnInterstitialLoadFailed.Add(error("InterstitialLoadFailed"));
    ads.OnInterstitialOpened.Add(record("InterstitialOpened"));
    ads.OnInterstitialShowSucceeded.Add(record("InterstitialShowSucceeded"));
    ads.OnInterstitialShowFailed.Add(error("InterstitialShowFailed"));
    ads.OnInterstitialClicked.Add(record("InterstitialClicked"));
    ads.OnInterstitialClosed.Add(record("InterstitialClosed"));
    ads.OnRewardedReady.Add(record("RewardedReady"));
    ads.OnRewardedLoadFailed.Add(error("RewardedLoadFailed"));
    ads.OnRewardedOpened.Add(record("RewardedOpened"));
    ads.OnRewardedShowFailed.Add(error("RewardedShowFailed"));
    ads.OnRewardedClicked.Add(placement("RewardedClicked"));
    ads.OnRewardGranted.Add(placement("Rewarded"));
    ads.OnRewardedClosed.Add(record("RewardedClosed"));
    ads.OnBannerLoaded.Add(record("BannerLoaded"));
    ads.OnBannerLoadFailed.Add(error("BannerLoadFailed"));
    ads.OnImpression.Add([this](const AdImpression& i) {
      calls.push_back("Impression " + i.adUnit + " " + i.placement);
    });
    return ads;
  }

  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(AdMediationTest, RewardedAdLoadsShowsAndRewards) {
  AdMediation& ads = Start(R"({"ads": {"rewarded": {"loadDelaySeconds": 1, "durationSeconds": 2},
                                       "rewardName": "Coins", "rewardAmount": 5}})");
  // Without this the network would load a rewarded ad by itself, and its RewardedReady would mix
  // with the one the test asks for.
  ads.SetRewardedManualLoading(true);
  ads.Initialize();
  ads.LoadRewarded();
  // Half of the one second load delay: neither the callback nor the ready flag may come early.
  Seconds(0.5);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(ads.IsRewardedReady());
  Seconds(0.5);
  EXPECT_EQ(calls, Calls{"RewardedReady"});
  EXPECT_TRUE(ads.IsRewardedReady());

  calls.clear();
  ads.ShowRewarded("Level_Complete");
  EXPECT_TRUE(calls.empty()) << "callbacks must wait for the frame loop";
  // The ad is used up by the call itself, one frame before RewardedOpened arrives.
  EXPECT_FALSE(ads.IsRewardedReady());
  Frames(1);
  EXPECT_EQ(calls, (Calls{"RewardedOpened", "Impression rewarded Level_Complete"}));
  // Still short of the two second duration, so only the opening and the impression are recorded.
  // The next 0.1 seconds carry the show past its end.
  Seconds(1.9);
  EXPECT_EQ(calls.size(), 2u);
  Seconds(0.1);
  EXPECT_EQ(calls, (Calls{"RewardedOpened", "Impression rewarded Level_Complete",
                          "Rewarded Level_Complete Coins 5", "RewardedClosed"}));

  // Every call and callback is in the event file, in order.
  EXPECT_EQ(EventNames("ads"), (Calls{"SetRewardedManualLoading", "Initialize", "LoadRewarded",
                                      "OnRewardedReady", "ShowRewarded", "OnRewardedOpened",
                                      "OnImpression", "OnRewardGranted", "OnRewardedClosed"}));
  // Index 4 is the ShowRewarded entry, the fifth name in the list above.
  EXPECT_EQ(Lines("ads")[4]["placement"], "Level_Complete");
}

// Table cases run on a standalone network whose settings come straight from text.
class ScriptedAds {
 public:
  explicit ScriptedAds(const std::string& settings)
      : services(settings),
        ads(services.Context(), std::make_unique<ScriptedAdPresenter>(services.Context())) {
    // All subscriptions are made before Initialize, so nothing the network reports from then on is
    // missed.
    ads.OnRewardedReady.Add([this] { calls.push_back("RewardedReady"); });
    ads.OnRewardedLoadFailed.Add([this](const AdError& e) {
      calls.push_back("RewardedLoadFailed " + std::to_string(e.code));
    });
    ads.OnRewardedOpened.Add([this] { calls.push_back("RewardedOpened"); });
    ads.OnRewardedShowFailed.Add([this](const AdError& e) {
      calls.push_back("RewardedShowFailed " + std::to_string(e.code));
    });
    ads.OnRewardedClicked.Add([this](const AdPlacementReward& i) {
      calls.push_back("RewardedClicked " + i.placementName);
    });
    // Only the placement is kept, not the reward's name and amount, so expected lists read
    // "Rewarded skip_RV" whatever the default reward is.
    ads.OnRewardGranted.Add(
        [this](const AdPlacementReward& i) { calls.push_back("Rewarded " + i.placementName); });
    ads.OnRewardedClosed.Add([this] { calls.push_back("RewardedClosed"); });
    ads.OnInterstitialReady.Add([this] { calls.push_back("InterstitialReady"); });
    ads.OnInterstitialLoadFailed.Add([this](const AdError& e) {
      calls.push_back("InterstitialLoadFailed " + std::to_string(e.code));
    });
    ads.OnInterstitialOpened.Add([this] { calls.push_back("InterstitialOpened"); });
    ads.OnInterstitialShowSucceeded.Add([this] { calls.push_back("InterstitialShowSucceeded"); });
    ads.OnInterstitialShowFailed.Add([this](const AdError& e) {
      calls.push_back("InterstitialShowFailed " + std::to_string(e.code));
    });
    ads.OnInterstitialClicked.Add([this] { calls.push_back("InterstitialClicked"); });
    ads.OnInterstitialClosed.Add([this] { calls.push_back("InterstitialClosed"); });
    ads.OnBannerLoaded.Add([this] { calls.push_back("BannerLoaded"); });
    ads.OnBannerLoadFailed.Add([this](const AdError& e) {
      calls.push_back("BannerLoadFailed " + std::to_string(e.code));
    });
    // Set before Initialize so that the network does not start a rewarded load of its own; every
    // load in calls is then one the test asked for.
    ads.SetRewardedManualLoading(true);
    ads.Initialize();
  }

  // Loads, then shows once the load came back; returns what followed the show.
  Calls ShowRewarded(const std::string& placement, double watchSeconds = 10) {
    // The result of the load is not checked: the one second is for its answer to arrive, and
    // clearing drops it. A failed load therefore still goes on to the show, which
    // LoadsFailWithoutFillOrConnection uses to get "RewardedShowFailed 2".
    ads.LoadRewarded();
    services.Advance(1);
    calls.clear();
    ads.ShowRewarded(placement);
    services.Advance(watchSeconds);
    // This is a copy. The member goes on recording, so a test can watch part of an ad, advance
    // further and then look at calls for the whole show.
    return calls;
  }
  // Works like ShowRewarded but always advances ten seconds after the show, enough for the
  // interstitials here that end by themselves.
  Calls ShowInterstitial(const std::string& placement) {
    ads.LoadInterstitial();
    services.Advance(1);
    calls.clear();
    ads.ShowInterstitial(placement);
    services.Advance(10);
    return calls;
  }

  // Must stay above ads: members are built in declaration order, and the network and its presenter
  // are both constructed from this object's context. It also has to be destroyed after them.
  testing::StandaloneServices services;
  LocalAdMediation ads;
  Calls calls;
};

// Covers what can follow a show request. A scripted outcome and a rate of 0 or 1 must give the
// same callbacks, so "skip" matches a completion rate of 0, and "fail" matches a show failure rate
// of 1, both with code 4. A placement cap of 0 refuses even the first show, with code 6. With
// rewardBeforeClose false the reward still comes, but after the close.
TEST(ScriptedAdsTest, RewardedOutcomesFollowTheScriptAndTheRates) {
  struct Case {
    const char* settings;
    Calls expected;
  };
  const Case cases[] = {
      {R"({"ads": {"rewardBeforeClose": false}})",
       {"RewardedOpened", "RewardedClosed", "Rewarded skip_RV"}},
      {R"({"ads": {"rewarded": {"outcomes": ["skip"]}}})", {"RewardedOpened", "RewardedClosed"}},
      {R"({"ads": {"rewarded": {"completionRate": 0}}})", {"RewardedOpened", "RewardedClosed"}},
      {R"({"ads": {"rewarded": {"outcomes": ["fail"]}}})", {"RewardedShowFailed 4"}},
      {R"({"ads": {"rewarded": {"showFailureRate": 1}}})", {"RewardedShowFailed 4"}},
      {R"({"ads": {"rewarded": {"clickRate": 1}}})",
       {"RewardedOpened", "RewardedClicked skip_RV", "Rewarded skip_RV", "RewardedClosed"}},
      {R"({"ads": {"placementCaps": {"skip_RV": 0}}})", {"RewardedShowFailed 6"}},
  };
  for (const Case& c : cases) {
    // A new network for each case, so caps, scripts and loaded ads do not carry over.
    ScriptedAds scripted(c.settings);
    EXPECT_EQ(scripted.ShowRewarded("skip_RV"), c.expected) << c.settings;
  }
}

// The skip time, not the duration, decides when a skipped ad closes: 1.5 seconds here, although
// the ad would run for 4.
TEST(ScriptedAdsTest, SkippedRewardedAdClosesAtTheSkipTimeWithoutAReward) {
  ScriptedAds scripted(R"({"ads": {"rewarded": {"outcomes": ["skip", "complete"],
                                                "skipAfterSeconds": 1.5, "durationSeconds": 4}}})");
  EXPECT_EQ(scripted.ShowRewarded("Revive", 1.4), Calls{"RewardedOpened"});
  // 1.4 + 0.1 reaches the 1.5 second skip time. The earlier opening is still in calls because
  // nothing has cleared it.
  scripted.services.Advance(0.1);
  EXPECT_EQ(scripted.calls, (Calls{"RewardedOpened", "RewardedClosed"}));
  // The script goes on with the next show.
  EXPECT_EQ(scripted.ShowRewarded("Revive"),
            (Calls{"RewardedOpened", "Rewarded Revive", "RewardedClosed"}));
}

// The two causes have different load codes, 2 for no fill and 3 for offline, while showing without
// a loaded ad gives show code 2 in both cases.
TEST(ScriptedAdsTest, LoadsFailWithoutFillOrConnection) {
  struct Case {
    const char* settings;
    const char* expected;
  };
  const Case cases[] = {{R"({"ads": {"rewarded": {"fillRate": 0}}})", "RewardedLoadFailed 2"},
                        {R"({"ads": {"online": false}})", "RewardedLoadFailed 3"}};
  for (const Case& c : cases) {
    ScriptedAds scripted(c.settings);
    EXPECT_EQ(scripted.ShowRewarded("skip_RV"), Calls{"RewardedShowFailed 2"}) << c.settings;
    // ShowRewarded cleared the answer to its own load, so a second load is made here to see that
    // code.
    scripted.calls.clear();
    scripted.ads.LoadRewarded();
    scripted.services.Advance(1);
    EXPECT_EQ(scripted.calls, Calls{c.expected});
    EXPECT_FALSE(scripted.ads.IsRewardedReady());
  }
}

// Runs 24 loads at a fill rate of one half and writes each as F for filled or - for not. Two
// networks built with the same seed must give the same string.
TEST(ScriptedAdsTest, SeededFillIsReproducible) {
  auto fills = [] {
    ScriptedAds scripted(R"({"seed": 42, "ads": {"interstitial": {"fillRate": 0.5}}})");
    std::string pattern;
    for (int i = 0; i < 24; ++i) {
      scripted.calls.clear();
      scripted.ads.LoadInterstitial();
      scripted.services.Advance(1);
      pattern += scripted.calls == Calls{"InterstitialReady"} ? 'F' : '-';
      // A filled ad is shown so that it is used up before the next round. The helper's ten seconds
      // also let that show finish.
      if (scripted.ads.IsInterstitialReady()) scripted.ShowInterstitial("Int_Idle");
    }
    return pattern;
  };
  const std::string first = fills();
  EXPECT_EQ(first, fills());
  // Both letters must occur: a network that always or never filled would also pass the equality
  // check above.
  EXPECT_NE(first.find('F'), std::string::npos);
  EXPECT_NE(first.find('-'), std::string::npos);
}

// A cap counts shows per placement: with a cap of 1, Int_BallFall is open before its first show
// and closed after it, while Int_Idle, which has no cap, is unaffected.
TEST(ScriptedAdsTest, InterstitialShowsAndPlacementsAreCapped) {
  ScriptedAds scripted(R"({"ads": {"placementCaps": {"Int_BallFall": 1}}})");
  EXPECT_FALSE(scripted.ads.IsPlacementCapped("Int_BallFall"));
  EXPECT_EQ(scripted.ShowInterstitial("Int_BallFall"),
            (Calls{"InterstitialOpened", "InterstitialShowSucceeded", "InterstitialClosed"}));
  EXPECT_TRUE(scripted.ads.IsPlacementCapped("Int_BallFall"));
  EXPECT_FALSE(scripted.ads.IsPlacementCapped("Int_Idle"));
  // The helper loads a second ad before asking for the show, so the refusal comes from the cap and
  // not from a missing ad.
  EXPECT_EQ(scripted.ShowInterstitial("Int_BallFall"), Calls{"InterstitialShowFailed 6"});
  // The capped show did not use up the loaded ad.
  EXPECT_TRUE(scripted.ads.IsInterstitialReady());
}

// Both ads are loaded beforehand, so the rewarded show can only be refused, with code 5, because
// the interstitial has the screen.
TEST(ScriptedAdsTest, SecondShowWhileOneIsOnScreenFails) {
  ScriptedAds scripted("{}");
  scripted.ads.LoadInterstitial();
  scripted.ads.LoadRewarded();
  scripted.services.Advance(1);
  scripted.calls.clear();
  scripted.ads.ShowInterstitial("Int_Idle");
  // No frame runs between the two calls: the screen counts as taken from the first show request,
  // not from its opened callback.
  scripted.ads.ShowRewarded("skip_RV");
  // Long enough for the queued callbacks, but too short for the interstitial to close, so no
  // InterstitialClosed is expected.
  scripted.services.Advance(0.1);
  EXPECT_EQ(scripted.calls,
            (Calls{"InterstitialOpened", "InterstitialShowSucceeded", "RewardedShowFailed 5"}));
}

// Uses three networks: one for load, hide, show and destroy, one for a tap on the banner, and one
// whose load gets no fill.
TEST(ScriptedAdsTest, BannerIsShownOnLoadThenHiddenAndShownAgain) {
  ScriptedAds scripted(R"({"ads": {"banner": {"loadDelaySeconds": 0.5}}})");
  // The cast holds because ScriptedAds installs this presenter type and the test never swaps it.
  auto& presenter = static_cast<ScriptedAdPresenter&>(scripted.ads.Presenter());
  scripted.ads.LoadBanner(BannerSize::Adaptive, BannerPosition::Bottom, "Game_Screen");
  // The same request again while the first is still loading; it must not lead to a second
  // BannerLoaded.
  scripted.ads.LoadBanner(BannerSize::Adaptive, BannerPosition::Bottom, "Game_Screen");
  EXPECT_FALSE(scripted.ads.ShownBannerRect(1280, 720)) << "no banner shows while it loads";
  scripted.services.Advance(0.5);
  EXPECT_EQ(scripted.calls, Calls{"BannerLoaded"}) << "a load in progress is not repeated";
  EXPECT_EQ(presenter.ShownBanner(), "Game_Screen");
  // The adaptive strip at 1280x720: 15% of the height, across the bottom.
  const auto strip = scripted.ads.ShownBannerRect(1280, 720);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->Center().x, 640);
  EXPECT_EQ(strip->y, 0);
  EXPECT_EQ(strip->width, 1280);
  // 720 * 0.15 = 108, compared with a tolerance because 0.15 has no exact binary value. As y is 0
  // for a strip at the bottom, y counts upwards from the lower edge.
  EXPECT_NEAR(strip->height, 108, 1e-3f);
  scripted.ads.HideBanner();
  EXPECT_FALSE(presenter.ShownBanner());
  EXPECT_FALSE(scripted.ads.ShownBannerRect(1280, 720));
  // A hidden banner keeps its load, so it returns at once, with no further load or frame. After
  // DestroyBanner below, the same call shows nothing.
  scripted.ads.ShowBanner();
  EXPECT_EQ(presenter.ShownBanner(), "Game_Screen");
  EXPECT_TRUE(scripted.ads.ShownBannerRect(1280, 720));
  scripted.ads.DestroyBanner();
  EXPECT_FALSE(presenter.ShownBanner());
  EXPECT_FALSE(scripted.ads.ShownBannerRect(1280, 720));
  scripted.ads.ShowBanner();
  EXPECT_FALSE(presenter.ShownBanner()) << "a destroyed banner needs a new load";

  ScriptedAds clicking(R"({"ads": {"banner": {"loadDelaySeconds": 0, "clickAfterSeconds": 2}}})");
  std::vector<std::string> banner;
  clicking.ads.OnBannerClicked.Add([&] { banner.push_back("clicked"); });
  clicking.ads.OnBannerScreenPresented.Add([&] { banner.push_back("presented"); });
  clicking.ads.OnBannerLeftApplication.Add([&] { banner.push_back("left"); });
  clicking.ads.OnBannerScreenDismissed.Add([&] { banner.push_back("dismissed"); });
  clicking.ads.LoadBanner(BannerSize::Adaptive, BannerPosition::Bottom, "Game_Screen");
  // The banner loads without delay and has been up for about one second, half of the two it needs
  // before the tap.
  clicking.services.Advance(1);
  clicking.ads.HideBanner();  // hidden before the tap: no tap
  // Goes to three seconds in total, past the moment when the tap would have come had the banner
  // stayed visible.
  clicking.services.Advance(2);
  EXPECT_TRUE(banner.empty());
  clicking.ads.ShowBanner();
  clicking.services.Advance(2);
  EXPECT_EQ(banner, (std::vector<std::string>{"clicked", "presented", "left"}));
  // The tap left the application. The pause and the return from it are what lead to the dismissed
  // callback, which waits in the queue until Pump.
  clicking.ads.NotifyApplicationPaused(true);
  clicking.ads.NotifyApplicationPaused(false);
  clicking.services.Pump();
  EXPECT_EQ(banner.back(), "dismissed");

  // A banner load without fill reports code 2, as a rewarded one does, and leaves the presenter
  // with no banner.
  ScriptedAds unfilled(R"({"ads": {"banner": {"fillRate": 0}}})");
  unfilled.ads.LoadBanner(BannerSize::Adaptive, BannerPosition::Bottom, "Game_Screen");
  unfilled.services.Advance(1);
  EXPECT_EQ(unfilled.calls, Calls{"BannerLoadFailed 2"});
  EXPECT_FALSE(static_cast<ScriptedAdPresenter&>(unfilled.ads.Presenter()).ShownBanner());
}

// Builds the network by hand because ScriptedAds switches manual loading on. Initialize alone must
// bring the first ad, and the end of a show must bring the next, with no load call in the test.
TEST(ScriptedAdsTest, WithoutManualLoadingTheNetworkKeepsARewardedAdReady) {
  testing::StandaloneServices services("{}");
  LocalAdMediation ads(services.Context(),
                       std::make_unique<ScriptedAdPresenter>(services.Context()));
  int ready = 0;
  ads.OnRewardedReady.Add([&] { ++ready; });
  ads.Initialize();
  services.Advance(1);
  EXPECT_EQ(ready, 1);
  ads.ShowRewarded("skip_RV");
  services.Advance(6);  // watched, then reloaded by itself
  EXPECT_EQ(ready, 2);
  EXPECT_TRUE(ads.IsRewardedReady());
}

// Built by hand because ScriptedAds initialises in its constructor. The failure also goes through
// the queue, so it arrives with Pump and not during LoadInterstitial.
TEST(ScriptedAdsTest, LoadsBeforeInitialisationFail) {
  testing::StandaloneServices services("{}");
  LocalAdMediation ads(services.Context(),
                       std::make_unique<ScriptedAdPresenter>(services.Context()));
  std::vector<int> codes;
  ads.OnInterstitialLoadFailed.Add([&](const AdError& e) { codes.push_back(e.code); });
  ads.LoadInterstitial();
  services.Pump();
  EXPECT_EQ(codes, std::vector<int>{LocalAdMediation::ERROR_NOT_INITIALIZED});
}

// Holds a show until the test ends it and a banner until the test taps it, answering through the
// services' queue as every presenter must.
class HeldAdPresenter : public AdPresenter {
 public:
  // The arguments of the latest ShowBanner, kept so that tests can compare them and fire the tap.
  struct Banner {
    std::string placement;
    BannerSize size;
    BannerPosition position;
    std::function<void()> clicked;
  };

  explicit HeldAdPresenter(ServiceContext& serviceContext) : context(serviceContext) {}
  // Posts are made with this as their owner. Forgetting them here keeps the queue from running an
  // answer for a presenter that is gone.
  ~HeldAdPresenter() override { context.Forget(this); }

  void Present(const AdShowRequest& request, AdShowCallbacks callbacks) override {
    shows.push_back(request.placement);
    // Posted before the move below: afterwards callbacks.opened could be empty. With a delay of 0
    // it still waits for the queue and does not run inside Present.
    context.Post(this, 0, callbacks.opened);
    show = std::move(callbacks);
  }
  void ShowBanner(const std::string& placement, BannerSize size, BannerPosition position,
                  std::function<void()> clicked) override {
    banner = Banner{placement, size, position, std::move(clicked)};
  }
  void HideBanner() override { banner.reset(); }

  // Needs an earlier Present, since it answers through the callbacks stored there. The posted
  // closure has its own copy of ended, so a later Present that replaces show cannot change this
  // answer.
  void End(AdShowOutcome outcome) {
    context.Post(this, 0, [ended = show.ended, outcome] { ended(outcome); });
  }
  // Call only while a banner is shown: the optional is dereferenced without a check.
  void TapBanner() { context.Post(this, 0, banner->clicked); }

  // One entry for each Present, in order, so a test can tell which shows reached this presenter.
  std::vector<std::string> shows;
  // Empty while no banner is up, which is how tests read visibility.
  std::optional<Banner> banner;

 private:
  ServiceContext& context;
  AdShowCallbacks show;
};

TEST(AdPresenterSwapTest, AdOnScreenEndsWithItsPresenterThenTheNewOneTakesOver) {
  ScriptedAds scripted(
      R"({"ads": {"rewarded": {"outcomes": ["complete"], "durationSeconds": 2}}})");
  scripted.ads.LoadRewarded();
  scripted.services.Advance(1);
  scripted.calls.clear();
  scripted.ads.ShowRewarded("Revive");
  // A quarter of the two second ad has run, so the swap below is requested in the middle of a
  // show.
  scripted.services.Advance(0.5);
  auto held = std::make_unique<HeldAdPresenter>(scripted.services.Context());
  // Taken before the move: the network owns the presenter from then on, and the test still needs
  // to compare addresses and call End.
  HeldAdPresenter& next = *held;
  scripted.ads.SetPresenter(std::move(held));
  EXPECT_NE(&scripted.ads.Presenter(), &next) << "not while the ad is on screen";
  // A swap at once would take the show's end with the old presenter, and every later show would
  // be refused as one already showing.
  scripted.services.Advance(2);
  EXPECT_EQ(scripted.calls, (Calls{"RewardedOpened", "Rewarded Revive", "RewardedClosed"}));
  EXPECT_EQ(&scripted.ads.Presenter(), &next);

  scripted.ads.LoadRewarded();
  scripted.services.Advance(1);
  scripted.calls.clear();
  scripted.ads.ShowRewarded("Chest");
  scripted.services.Advance(0.1);
  // Nothing ends a held show by itself. The Skipped outcome must give a close without a reward, as
  // the scripted presenter does.
  next.End(AdShowOutcome::Skipped);
  scripted.services.Advance(0.1);
  EXPECT_EQ(next.shows, Calls{"Chest"});
  EXPECT_EQ(scripted.calls, (Calls{"RewardedOpened", "RewardedClosed"}));
}

TEST(AdPresenterSwapTest, SwapFromTheGamesCloseHandlerServesTheNextShow) {
  ScriptedAds scripted(R"({"ads": {"interstitial": {"outcomes": ["complete"]}}})");
  auto held = std::make_unique<HeldAdPresenter>(scripted.services.Context());
  HeldAdPresenter& next = *held;
  // The scripted presenter goes while its own callback is still running.
  scripted.ads.OnInterstitialClosed.Add([&] {
    // Moving out leaves held null, so a later close would not try to install a presenter again.
    if (held) scripted.ads.SetPresenter(std::move(held));
  });
  scripted.ShowInterstitial("Int_Idle");
  EXPECT_EQ(&scripted.ads.Presenter(), &next);
  // The test never calls End, so this show stays open. Only its arrival at the new presenter is
  // checked.
  scripted.ShowInterstitial("Int_Idle");
  EXPECT_EQ(next.shows, Calls{"Int_Idle"});
}

// A banner belongs to the network and not to its presenter: size, position, placement and tap
// handler are handed over on a swap if the banner is visible, and kept back if it is hidden.
TEST(AdPresenterSwapTest, BannerReachesThePresenterWithItsSizeAndAVisibleOneMovesOver) {
  ScriptedAds scripted(R"({"ads": {"banner": {"loadDelaySeconds": 0}}})");
  ServiceContext& context = scripted.services.Context();
  int clicks = 0;
  scripted.ads.OnBannerClicked.Add([&] { ++clicks; });
  auto held = std::make_unique<HeldAdPresenter>(context);
  HeldAdPresenter& first = *held;
  scripted.ads.SetPresenter(std::move(held));
  EXPECT_EQ(&scripted.ads.Presenter(), &first) << "nothing on screen: at once";
  for (BannerSize size :
       {BannerSize::Banner, BannerSize::Large, BannerSize::Rectangle, BannerSize::Adaptive}) {
    scripted.ads.LoadBanner(size, BannerPosition::Top, "Game_Screen");
    // Even with a load delay of 0 the banner appears only after simulated time has moved.
    scripted.services.Advance(0.1);
    ASSERT_TRUE(first.banner);
    EXPECT_EQ(first.banner->size, size);
    EXPECT_EQ(first.banner->position, BannerPosition::Top);
    // Destroying must reach the presenter as a hide; the empty optional also gives the next size a
    // clean start.
    scripted.ads.DestroyBanner();
    EXPECT_FALSE(first.banner);
  }

  scripted.ads.LoadBanner(BannerSize::Large, BannerPosition::Bottom, "Game_Screen");
  scripted.services.Advance(0.1);
  held = std::make_unique<HeldAdPresenter>(context);
  HeldAdPresenter& second = *held;
  scripted.ads.SetPresenter(std::move(held));
  // No time passes between the swap and this check: the visible banner moves over inside
  // SetPresenter.
  ASSERT_TRUE(second.banner);
  EXPECT_EQ(second.banner->placement, "Game_Screen");
  EXPECT_EQ(second.banner->size, BannerSize::Large);
  EXPECT_EQ(second.banner->position, BannerPosition::Bottom);
  // The tap goes through the handler given to the second presenter, so one click shows that the
  // handover kept it connected to OnBannerClicked.
  second.TapBanner();
  scripted.services.Pump();
  EXPECT_EQ(clicks, 1);

  // A hidden banner stays hidden on the new presenter until the game shows it.
  scripted.ads.HideBanner();
  held = std::make_unique<HeldAdPresenter>(context);
  HeldAdPresenter& third = *held;
  scripted.ads.SetPresenter(std::move(held));
  EXPECT_FALSE(third.banner);
  scripted.ads.ShowBanner();
  // The size was given only to the LoadBanner call two presenters ago, so the network must have
  // remembered it.
  ASSERT_TRUE(third.banner);
  EXPECT_EQ(third.banner->size, BannerSize::Large);
}

}  // namespace
}  // namespace engine
