// The publisher SDK and the analytics SDK stand-ins: readiness, configuration values from the
// settings file, notices and what reaches their event files.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/platform/LocalPublisherService.h"
#include "engine/platform/ScriptedDialogPresenter.h"
#include "tests/engine/platform/ServiceFixture.h"
#include "tests/engine/platform/StandaloneServices.h"

namespace engine {
namespace {

// Checks the local publisher and analytics services inside a running engine: a test writes its
// settings, touches the services and then runs frames. Answers to callers arrive on later frames,
// while the event files can be read as soon as a call returns. The last test leaves the engine out
// and builds the publisher directly on a StandaloneServices context, because it has to exchange
// the dialog presenter while dialogs are open.
class PublisherAnalyticsTest : public testing::ServiceFixture {};

TEST_F(PublisherAnalyticsTest, ConfigValuesComeFromTheFileWithDefaults) {
  // Written before the first call of Services(), which creates the services from this file.
  WriteSettings(R"({"publisher": {"config": {"WeekendEvent": 3, "LevelGenerator": 2.0,
                                              "Missions": "two", "Huge": 1e12}}})");
  PublisherService& publisher = Services().Publisher();
  // Starts after the services exist, so the warnings found below come from the lookups.
  LogCapture log;
  struct Case {
    const char* key;
    int defaultValue;
    int expected;
  };
  // A whole number written as 2.0 reads as 2. 1e12 is beyond 2147483647, so it is not cut down to
  // fit: the caller's default of 1 comes back.
  const Case cases[] = {{"WeekendEvent", 0, 3},
                        {"LevelGenerator", 0, 2},
                        {"Missions", 5, 5},  // not a number: the default, with a warning
                        {"Huge", 1, 1},      // beyond an int
                        {"Absent", 7, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(publisher.GetConfigValue(c.key, c.defaultValue), c.expected) << c.key;
  }
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missions"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Huge"));
  // Reading again writes nothing new; each key's answer is in the file once.
  EXPECT_EQ(publisher.GetConfigValue("WeekendEvent", 0), 3);
  auto lines = Lines("publisher");
  // Six lookups were made for five keys. Asserted, since the lines are indexed next.
  ASSERT_EQ(lines.size(), std::size(cases));
  EXPECT_EQ(lines[0]["key"], "WeekendEvent");
  EXPECT_EQ(lines[0]["value"], 3);
}

TEST_F(PublisherAnalyticsTest, DefaultFileGivesZeroForTheThreeKeys) {
  PublisherService& publisher = Services().Publisher();
  // The default of -1 tells a key that is in the file with 0 from one that is missing.
  for (const char* key : {"WeekendEvent", "LevelGenerator", "Missions"}) {
    EXPECT_EQ(publisher.GetConfigValue(key, -1), 0) << key;
  }
}

TEST_F(PublisherAnalyticsTest, PublisherBecomesReadyAfterItsDelayOnce) {
  WriteSettings(R"({"publisher": {"initDelaySeconds": 0.5}})");
  PublisherService& publisher = Services().Publisher();
  int ready = 0;
  publisher.OnReady.Add([&] { ++ready; });
  publisher.Initialize();
  // The second call must neither restart the delay nor lead to a second OnReady.
  publisher.Initialize();
  // 27 frames, then 3 more below: frame 30 is the first at 0.5 s.
  Seconds(0.45);
  EXPECT_FALSE(publisher.IsReady());
  Seconds(0.05);
  EXPECT_TRUE(publisher.IsReady());
  // Sixty more frames give a repeated announcement time to show itself.
  Seconds(1);
  EXPECT_EQ(ready, 1);
}

TEST_F(PublisherAnalyticsTest, NoticesEventsAndWindowsAreAnsweredAndRecorded) {
  WriteSettings(R"({"publisher": {"privacyCloseSeconds": 1, "trackingAuthorized": false,
                                  "trackingAnswerSeconds": 0.5}})");
  PublisherService& publisher = Services().Publisher();
  std::vector<std::string> calls;
  publisher.NotifyLevelStarted(
      12, [&] { calls.push_back("started 12"); }, "");
  // A null callback is accepted; the notice is still recorded, as the second line of the file.
  publisher.NotifyLevelCompleted(12, nullptr, "x");
  publisher.NotifyLevelFailed(
      13, [&] { calls.push_back("failed 13"); }, "");
  publisher.OpenPrivacySettings([&] { calls.push_back("privacy closed"); });
  // Asked for while the page is already open. This callback is not called, neither now nor when
  // the first page closes.
  publisher.OpenPrivacySettings([&] { calls.push_back("second privacy"); });
  publisher.RequestTrackingAuthorization(
      [&](bool authorized) { calls.push_back(authorized ? "authorized" : "denied"); });
  // The braces make the unused texts empty; all 12 still reach the file, so positions keep their
  // meaning.
  std::array<std::string, PublisherService::DESIGN_EVENT_TEXTS> texts{};
  texts[0] = "Resources";
  texts[1] = "Coin";
  publisher.TrackDesignEvent(texts);
  publisher.SetCrossPromotionVisible(true);
  EXPECT_TRUE(publisher.IsCrossPromotionVisible());
  // Nothing is answered inside the call itself. Callers can rely on their callback running later,
  // from a frame.
  EXPECT_TRUE(calls.empty());
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"started 12", "failed 13"}));
  // The tracking answer is due after 0.5 s and the page closes after 1 s, so "denied" comes first
  // although it was asked for last.
  Seconds(1);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"started 12", "failed 13", "denied", "privacy closed"}));

  auto lines = Lines("publisher");
  auto design = std::find_if(lines.begin(), lines.end(),
                             [](const auto& l) { return l["event"] == "TrackDesignEvent"; });
  ASSERT_NE(design, lines.end());
  EXPECT_EQ((*design)["texts"].size(), 12u);
  EXPECT_EQ((*design)["texts"][1], "Coin");
  // Initialize was not called in this test: events are recorded before the publisher is ready, and
  // marked so.
  EXPECT_EQ((*design)["ready"], false);
  EXPECT_EQ(lines[1]["event"], "NotifyLevelCompleted");
  EXPECT_EQ(lines[1]["customText"], "x");
}

TEST_F(PublisherAnalyticsTest, AnalyticsRemoteConfigArrivesAfterItsDelay) {
  WriteSettings(R"({"analytics": {"remoteConfigDelaySeconds": 1,
                                  "remoteConfig": {"Difficulty": "Fixed", "Level": 3}}})");
  AnalyticsService& analytics = Services().Analytics();
  int updates = 0;
  analytics.OnRemoteConfigReceived.Add([&] { ++updates; });
  analytics.Initialize();
  // Until the configuration arrives the caller's fallback is returned, even though the settings
  // already hold "Fixed".
  EXPECT_EQ(analytics.RemoteConfigText("Difficulty", "Dynamic"), "Dynamic");
  Seconds(1);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(analytics.HasRemoteConfig());
  EXPECT_EQ(analytics.RemoteConfigText("Difficulty", "Dynamic"), "Fixed");
  // A number in the configuration is handed out as its text.
  EXPECT_EQ(analytics.RemoteConfigText("Level", ""), "3");
  // Arrival does not end the use of fallbacks: a key the configuration lacks still gets one.
  EXPECT_EQ(analytics.RemoteConfigText("PVPMode", "Disabled"), "Disabled");
}

TEST_F(PublisherAnalyticsTest, AnalyticsEventsReachTheEventFile) {
  AnalyticsService& analytics = Services().Analytics();
  analytics.RecordDesignEvent("RVTicket:Earned:Total", 2.5f);
  // Without a value the line has no "value" key at all, rather than a zero that would look like a
  // measurement.
  analytics.RecordDesignEvent("AppActivated:Sound:On", std::nullopt);
  // JSON has no number for NaN, so the file gets the text "NaN" and the line stays readable.
  analytics.RecordDesignEvent("Playtime:Bad", std::numeric_limits<float>::quiet_NaN());
  analytics.RecordAdEvent(AnalyticsAdAction::RewardGranted, AnalyticsAdType::Rewarded, "unknown",
                          "skip_RV");
  analytics.SetFirstCustomDimension("");
  analytics.RecordImpression(AdImpression{"banner", "Game_Screen", "local", 0.25});
  auto lines = Lines("analytics");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0]["eventId"], "RVTicket:Earned:Total");
  EXPECT_EQ(lines[0]["value"], 2.5);
  EXPECT_FALSE(lines[1].contains("value"));
  EXPECT_EQ(lines[2]["value"], "NaN");
  EXPECT_EQ(lines[3]["action"], "RewardGranted");
  EXPECT_EQ(lines[3]["adType"], "Rewarded");
  EXPECT_EQ(lines[3]["placement"], "skip_RV");
  EXPECT_EQ(lines[4]["dimension"], "");
  EXPECT_EQ(lines[5]["revenue"], 0.25);
}

// Keeps every dialog open until the test answers the oldest, through the services' queue as every
// presenter must.
class HeldDialogPresenter : public DialogPresenter {
 public:
  explicit HeldDialogPresenter(ServiceContext& serviceContext) : context(serviceContext) {}
  // Drops answers still queued under this presenter, so none runs after it is gone.
  ~HeldDialogPresenter() override { context.Forget(this); }

  // Only stores the callback; the dialog counts as open until Answer is called.
  void Present(const ServiceDialog& dialog, std::function<void(bool)> closed) override {
    kinds.push_back(dialog.kind);
    open.push_back(std::move(closed));
  }
  // Needs at least one open dialog. The callback runs at the next pump, not inside this call, and
  // the oldest dialog is answered first.
  void Answer(bool accepted) {
    context.Post(this, 0, [closed = std::move(open.front()), accepted] { closed(accepted); });
    open.erase(open.begin());
  }

  std::vector<ServiceDialogKind> kinds;

 private:
  ServiceContext& context;
  std::vector<std::function<void(bool)>> open;
};

TEST(DialogPresenterSwapTest, OpenDialogsAnswerFromTheirPresenterBeforeTheNewOneTakesOver) {
  testing::StandaloneServices services(
      R"({"publisher": {"privacyCloseSeconds": 1, "trackingAnswerSeconds": 0.5}})");
  ServiceContext& context = services.Context();
  LocalPublisherService publisher(context, std::make_unique<ScriptedDialogPresenter>(context));
  std::vector<std::string> calls;
  publisher.OpenPrivacySettings([&] { calls.push_back("privacy closed"); });
  services.Advance(0.25);
  auto held = std::make_unique<HeldDialogPresenter>(context);
  // Refers to the presenter itself, so it stays usable after the pointer is moved into the
  // publisher.
  HeldDialogPresenter& next = *held;
  publisher.SetPresenter(std::move(held));
  // Asked for while the page is open: it waits its turn behind the page, as a player sees it.
  publisher.RequestTrackingAuthorization(
      [&](bool allowed) { calls.push_back(allowed ? "allowed" : "refused"); });
  // Runs to 1.25 s. The tracking answer comes at 0.25 + 0.5 = 0.75 s and the page closes at 1 s,
  // both from the old script, so the new presenter has seen nothing yet.
  services.Advance(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"allowed", "privacy closed"}));
  EXPECT_TRUE(next.kinds.empty());

  // Answered once by the script, the page opens again, now on the new presenter.
  publisher.OpenPrivacySettings([&] { calls.push_back("privacy closed again"); });
  publisher.RequestTrackingAuthorization(
      [&](bool allowed) { calls.push_back(allowed ? "allowed" : "refused"); });
  EXPECT_EQ(next.kinds, (std::vector<ServiceDialogKind>{ServiceDialogKind::PrivacySettings,
                                                        ServiceDialogKind::TrackingRequest}));
  // Closes the privacy page; the next answer refuses the tracking request.
  next.Answer(true);
  next.Answer(false);
  // Longer than the scripted 1 s and 0.5 s, so a late answer from the old presenter would appear
  // as an extra entry.
  services.Advance(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"allowed", "privacy closed", "privacy closed again",
                                             "refused"}));
}

}  // namespace
}  // namespace engine
