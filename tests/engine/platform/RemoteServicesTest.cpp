// Remote configuration, the engine's remote settings and the performance-tuning recorder.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/base/Text.h"
#include "engine/core/TimeSpan.h"
#include "engine/platform/LocalPerformanceTuningService.h"
#include "engine/platform/LocalRemoteConfigService.h"
#include "engine/platform/LocalRemoteSettingsService.h"
#include "tests/engine/platform/ServiceFixture.h"
#include "tests/engine/platform/StandaloneServices.h"

namespace engine {
namespace {

// Tests three local services without an engine: each test gives its settings as JSON, builds one
// service on the StandaloneServices context and moves time with Advance or Pump. Remote
// configuration values pass through stages, from defaults to fetched to active, and the getters
// see a fetched value only once it is activated. Remote settings arrive by themselves after a
// delay, and the tuning recorder is checked through its handles, uploads and event file. This
// table holds the defaults that two of the tests share.
const ServiceValueTable DEFAULTS{{"ABTest_1_Part", false}, {"ABTest_1_Segment", 0}};

TEST(RemoteConfigTest, FetchedValuesApplyOnlyAfterActivation) {
  testing::StandaloneServices services(
      R"({"remoteConfig": {"fetchDelaySeconds": 1,
          "values": {"ABTest_1_Part": true, "ABTest_1_Segment": 3.9, "Name": "yes"}}})");
  LocalRemoteConfigService config(services.Context());
  std::vector<std::string> calls;
  config.SetDefaults(DEFAULTS, [&] { calls.push_back("defaults"); });
  config.Fetch(0, [&](const RemoteConfigFetchInfo& info) {
    calls.push_back(info.status == RemoteConfigFetchStatus::Succeeded ? "fetched" : "failed");
  });
  EXPECT_EQ(config.LastFetchInfo().status, RemoteConfigFetchStatus::InProgress);
  // 30 of the 60 steps the fetch needs: the defaults callback has run, the fetch has not answered.
  services.Advance(0.5);
  EXPECT_EQ(calls, std::vector<std::string>{"defaults"});
  services.Advance(0.5);
  EXPECT_EQ(calls.back(), "fetched");
  EXPECT_FALSE(config.GetBool("ABTest_1_Part")) << "fetched is not active yet";

  bool activated = false;
  config.Activate([&](bool changed) { activated = changed; });
  // The activation answer is queued like the others, so it takes a pump to arrive.
  services.Pump();
  EXPECT_TRUE(activated);
  EXPECT_TRUE(config.GetBool("ABTest_1_Part"));
  // The default is the integer 0, but the fetched value keeps its fraction.
  EXPECT_DOUBLE_EQ(config.GetNumber("ABTest_1_Segment"), 3.9);
  // The text "yes" reads as true.
  EXPECT_TRUE(config.GetBool("Name"));
  // Defaults and fetched values together, each name once.
  EXPECT_EQ(config.Keys(), (std::vector<std::string>{"ABTest_1_Part", "ABTest_1_Segment", "Name"}));
  EXPECT_FALSE(config.HasValue("ABTest_2_Part"));

  // Nothing newer: a second activation changes nothing.
  config.Activate([&](bool changed) { activated = changed; });
  services.Pump();
  // The flag was still true from the first activation, so false shows that the callback ran again.
  EXPECT_FALSE(activated);
}

TEST(RemoteConfigTest, FailedAndThrottledFetchesKeepTheDefaults) {
  struct Case {
    const char* status;
    RemoteConfigFailureReason reason;
  };
  const Case cases[] = {{"failure", RemoteConfigFailureReason::Error},
                        {"throttled", RemoteConfigFailureReason::Throttled}};
  for (const Case& c : cases) {
    // Both cases give the same failure text. The reason in the answer follows from the fetch
    // status, while "quota" is passed through as plain text.
    testing::StandaloneServices services(std::string(R"({"remoteConfig": {"fetchStatus": ")") +
                                         c.status +
                                         R"(", "failureReason": "quota", "values": {"X": 1}}})");
    LocalRemoteConfigService config(services.Context());
    config.SetDefaults(DEFAULTS, nullptr);
    std::optional<RemoteConfigFetchInfo> answer;
    config.Fetch(0, [&](const RemoteConfigFetchInfo& info) { answer = info; });
    services.Advance(1);
    ASSERT_TRUE(answer) << c.status;
    EXPECT_EQ(answer->status, RemoteConfigFetchStatus::Failed) << c.status;
    EXPECT_EQ(answer->failureReason, c.reason) << c.status;
    EXPECT_EQ(answer->failureText, "quota");
    // Starts as true, so that a callback that never ran would fail the check.
    bool activated = true;
    config.Activate([&](bool changed) { activated = changed; });
    services.Pump();
    EXPECT_FALSE(activated);
    // The settings do hold a value for X, but a failed fetch must not let it through.
    EXPECT_FALSE(config.HasValue("X"));
    EXPECT_EQ(config.GetText("ABTest_1_Segment"), "0");
  }
}

TEST(RemoteConfigTest, FetchWithinTheCacheExpirationIsAnsweredAtOnce) {
  int64_t clock = 700000000000000000LL;
  // Two clocks are at work: this one gives the age of the last fetch, while Advance moves the one
  // that network delays run on.
  WallClock::SetSource([&] { return clock; });
  testing::StandaloneServices services(R"({"remoteConfig": {"fetchDelaySeconds": 2}})");
  LocalRemoteConfigService config(services.Context());
  int answers = 0;
  auto count = [&](const RemoteConfigFetchInfo&) { ++answers; };
  config.Fetch(0, count);
  services.Advance(2);
  ASSERT_EQ(answers, 1);

  clock += 30 * TimeSpan::TICKS_PER_SECOND;
  // The last fetch is 30 s old, within the 60 allowed, so one pump is enough for the answer.
  config.Fetch(60, count);
  services.Pump();
  EXPECT_EQ(answers, 2) << "cached: no network delay";
  config.Fetch(10, count);  // older than 10 s: a real fetch
  services.Pump();
  EXPECT_EQ(answers, 2);
  // The fetch with a limit of 10 s pays the full delay of 2 s again.
  services.Advance(2);
  EXPECT_EQ(answers, 3);
  WallClock::Reset();
}

TEST(RemoteConfigTest, EventsCarryAtMostOneParameter) {
  testing::StandaloneServices services;
  LocalRemoteConfigService config(services.Context());
  config.RecordEvent("pr_any_level_finish");
  config.RecordEvent("ABTest_5_Activation", "segment", "2");
  auto text = Files::ReadAllText(services.Folder().Path() / "services" / "remote_config.jsonl");
  ASSERT_TRUE(text);
  // The file holds one JSON object per line. Everything after the first line break parses as one
  // object because just two events were recorded.
  auto second = nlohmann::json::parse(text->substr(text->find('\n') + 1));
  EXPECT_EQ(second["name"], "ABTest_5_Activation");
  EXPECT_EQ(second["parameters"], (nlohmann::json{{"segment", "2"}}));
  // An event without a parameter leaves the key out instead of writing an empty object.
  EXPECT_FALSE(nlohmann::json::parse(text->substr(0, text->find('\n'))).contains("parameters"));
}

TEST(RemoteSettingsTest, ValuesArriveWithTheUpdate) {
  testing::StandaloneServices services(
      R"({"remoteSettings": {"updateDelaySeconds": 1,
          "values": {"MinumumBackgroundTime_For_QuitGame": 600, "Text": "a"}}})");
  LocalRemoteSettingsService settings(services.Context());
  int updates = 0;
  settings.OnUpdated.Add([&] { ++updates; });
  // No call starts the update: its delay runs from the construction of the service, and until then
  // no key exists.
  EXPECT_FALSE(settings.HasKey("MinumumBackgroundTime_For_QuitGame"));
  EXPECT_EQ(settings.GetInt("MinumumBackgroundTime_For_QuitGame", 30), 30);
  services.Advance(1);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(settings.GetInt("MinumumBackgroundTime_For_QuitGame", 30), 600);
  // The value is the text "a", which is no number, so the fallback is returned.
  EXPECT_EQ(settings.GetInt("Text", 5), 5);
}

TEST(PerformanceTuningTest, RecordingsAreTimedAndUploaded) {
  testing::StandaloneServices services(R"({"performance": {"uploadIntervalSeconds": 5}})");
  LocalPerformanceTuningService tuner(services.Context());
  std::vector<std::string> uploads;
  tuner.OnTelemetryUploaded.Add([&](const std::string& name) { uploads.push_back(name); });
  EXPECT_EQ(tuner.Start(), PerformanceTuningService::RESULT_OK);
  const LoadingMetadata network{LoadingState::InterLevel, LoadingSource::Network};
  const uint64_t group = tuner.StartLoadingGroup(network);
  const uint64_t event = tuner.StartLoadingEvent(network, R"({"loadingType":14})");
  // Handles are never 0 here, and groups and events do not share a number, which lets a wrong kind
  // be recognised.
  EXPECT_NE(group, 0u);
  EXPECT_NE(event, group);
  services.Advance(1.5);
  EXPECT_EQ(tuner.StopLoadingEvent(event), PerformanceTuningService::RESULT_OK);
  EXPECT_EQ(tuner.StopLoadingGroup(group), PerformanceTuningService::RESULT_OK);
  LogCapture log;
  // Stopping ends a handle's life, so a second stop is refused with a warning.
  EXPECT_EQ(tuner.StopLoadingEvent(event), PerformanceTuningService::RESULT_INVALID_HANDLE);
  EXPECT_EQ(tuner.StopLoadingGroup(event), PerformanceTuningService::RESULT_INVALID_HANDLE)
      << "an event handle is not a group";
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  // 1.5 + 3.5 s reaches the upload interval of 5 s exactly once.
  services.Advance(3.5);
  EXPECT_EQ(uploads, std::vector<std::string>{"local-upload-1"});

  auto text = Files::ReadAllText(services.Folder().Path() / "services" / "performance.jsonl");
  ASSERT_TRUE(text);
  std::vector<nlohmann::json> lines;
  for (const std::string& line : Text::Split(*text, '\n')) {
    // The line break at the end of the file leaves an empty last piece, which would not parse.
    if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
  }
  // The annotation is stored as the text it was given, not as nested JSON.
  EXPECT_EQ(lines[2]["annotation"], R"({"loadingType":14})");
  EXPECT_EQ(lines[2]["state"], "InterLevel");
  EXPECT_EQ(lines[2]["source"], "Network");
  // Ninety steps of 1/60 s add up with rounding, hence the tolerance.
  EXPECT_NEAR(lines[3]["seconds"].get<double>(), 1.5, 1e-6);
  // The group and the event; the two refused stops do not count.
  EXPECT_EQ(lines.back()["recordings"], 2);
}

}  // namespace
}  // namespace engine
