#pragma once

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "engine/platform/ServiceValueTable.h"

namespace engine {

// How the local stand-ins of the phone's services behave, read from "<data>/services.json" so a
// tester can switch fill rates, delays, outcomes and configuration values without a rebuild.
// Rates are chances from 0 to 1; delays and durations are seconds of unscaled game time.

// Outcome words of a scripted ad show: "complete", "skip" (closed early), "fail" (show failed).
struct FullScreenAdSettings {
  float fillRate = 1;  // chance that a load brings an ad
  float loadDelaySeconds = 1;
  float showFailureRate = 0;
  float durationSeconds = 5;   // until the ad ends by itself
  float clickRate = 0;         // chance that the player taps the ad while it shows
  float completionRate = 1;    // rewarded: chance that the player watches to the end
  float skipAfterSeconds = 2;  // rewarded: when a skipping player closes it
  // Taken in order, one per show, before the rates decide.
  std::vector<std::string> outcomes;

  static auto Fields() {
    return std::tuple{Field("fillRate", &FullScreenAdSettings::fillRate),
                      Field("loadDelaySeconds", &FullScreenAdSettings::loadDelaySeconds),
                      Field("showFailureRate", &FullScreenAdSettings::showFailureRate),
                      Field("durationSeconds", &FullScreenAdSettings::durationSeconds),
                      Field("clickRate", &FullScreenAdSettings::clickRate),
                      Field("completionRate", &FullScreenAdSettings::completionRate),
                      Field("skipAfterSeconds", &FullScreenAdSettings::skipAfterSeconds),
                      Field("outcomes", &FullScreenAdSettings::outcomes)};
  }
};

struct BannerAdSettings {
  float fillRate = 1;
  float loadDelaySeconds = 1;
  // The player taps a shown banner this long after it appears and leaves for its page;
  // negative: never.
  float clickAfterSeconds = -1;

  static auto Fields() {
    return std::tuple{Field("fillRate", &BannerAdSettings::fillRate),
                      Field("loadDelaySeconds", &BannerAdSettings::loadDelaySeconds),
                      Field("clickAfterSeconds", &BannerAdSettings::clickAfterSeconds)};
  }
};

struct AdSettings {
  bool online = true;  // false: every load fails as without a connection
  FullScreenAdSettings interstitial{};
  FullScreenAdSettings rewarded{};
  BannerAdSettings banner{};
  // The network's reward comes before its close callback (real networks do either).
  bool rewardBeforeClose = true;
  std::string rewardName = "Reward";
  int rewardAmount = 1;
  // Placement name -> shows allowed in one run; 0 caps it from the start.
  ServiceValueTable placementCaps;
  double revenuePerImpression = 0.001;

  static auto Fields() {
    return std::tuple{Field("online", &AdSettings::online),
                      Field("interstitial", &AdSettings::interstitial),
                      Field("rewarded", &AdSettings::rewarded),
                      Field("banner", &AdSettings::banner),
                      Field("rewardBeforeClose", &AdSettings::rewardBeforeClose),
                      Field("rewardName", &AdSettings::rewardName),
                      Field("rewardAmount", &AdSettings::rewardAmount),
                      Field("placementCaps", &AdSettings::placementCaps),
                      Field("revenuePerImpression", &AdSettings::revenuePerImpression)};
  }
};

struct PublisherSettings {
  float initDelaySeconds = 1;
  ServiceValueTable config{{"WeekendEvent", 0}, {"LevelGenerator", 0}, {"Missions", 0}};
  float privacyCloseSeconds = 1;  // the privacy page closes by itself after this
  bool trackingAuthorized = true;
  float trackingAnswerSeconds = 1;

  static auto Fields() {
    return std::tuple{Field("initDelaySeconds", &PublisherSettings::initDelaySeconds),
                      Field("config", &PublisherSettings::config),
                      Field("privacyCloseSeconds", &PublisherSettings::privacyCloseSeconds),
                      Field("trackingAuthorized", &PublisherSettings::trackingAuthorized),
                      Field("trackingAnswerSeconds", &PublisherSettings::trackingAnswerSeconds)};
  }
};

struct AnalyticsSettings {
  // After initialisation; negative: the remote configuration never arrives.
  float remoteConfigDelaySeconds = 2;
  ServiceValueTable remoteConfig;

  static auto Fields() {
    return std::tuple{
        Field("remoteConfigDelaySeconds", &AnalyticsSettings::remoteConfigDelaySeconds),
        Field("remoteConfig", &AnalyticsSettings::remoteConfig)};
  }
};

struct RemoteConfigSettings {
  float fetchDelaySeconds = 1;
  std::string fetchStatus = "success";  // "success", "failure" or "throttled"
  std::string failureReason = "error";
  ServiceValueTable values;

  static auto Fields() {
    return std::tuple{Field("fetchDelaySeconds", &RemoteConfigSettings::fetchDelaySeconds),
                      Field("fetchStatus", &RemoteConfigSettings::fetchStatus),
                      Field("failureReason", &RemoteConfigSettings::failureReason),
                      Field("values", &RemoteConfigSettings::values)};
  }
};

struct PerformanceSettings {
  int startResult = 0;               // 0 is success
  float uploadIntervalSeconds = 60;  // telemetry "uploads"; 0 never
  static auto Fields() {
    return std::tuple{Field("startResult", &PerformanceSettings::startResult),
                      Field("uploadIntervalSeconds", &PerformanceSettings::uploadIntervalSeconds)};
  }
};

struct RemoteSettingsSettings {
  float updateDelaySeconds = 1;  // negative: never updated
  ServiceValueTable values;
  static auto Fields() {
    return std::tuple{Field("updateDelaySeconds", &RemoteSettingsSettings::updateDelaySeconds),
                      Field("values", &RemoteSettingsSettings::values)};
  }
};

struct HapticsSettings {
  bool rumble = true;  // a short rumble on an attached game controller
  static auto Fields() { return std::tuple{Field("rumble", &HapticsSettings::rumble)}; }
};

struct ReviewSettings {
  bool shown = true;  // the store shows its dialog (it may decide not to)
  float closeAfterSeconds = 2;
  static auto Fields() {
    return std::tuple{Field("shown", &ReviewSettings::shown),
                      Field("closeAfterSeconds", &ReviewSettings::closeAfterSeconds)};
  }
};

struct SignInSettings {
  bool succeeds = true;
  float delaySeconds = 0.5f;
  std::string accountId = "local-player";
  std::string accountName = "Player";
  static auto Fields() {
    return std::tuple{Field("succeeds", &SignInSettings::succeeds),
                      Field("delaySeconds", &SignInSettings::delaySeconds),
                      Field("accountId", &SignInSettings::accountId),
                      Field("accountName", &SignInSettings::accountName)};
  }
};

struct LinkSettings {
  // The system's opener for https links, started without a shell.
  std::string opener = "xdg-open";
  // How often the folder is checked for a link file dropped while the game runs.
  float checkIntervalSeconds = 1;
  static auto Fields() {
    return std::tuple{Field("opener", &LinkSettings::opener),
                      Field("checkIntervalSeconds", &LinkSettings::checkIntervalSeconds)};
  }
};

struct NetworkSettings {
  // What the game hears of the machine's route out: "system" asks the machine, "reachable" and
  // "unreachable" fix the answer, so runs on a machine without a route out (or with one) repeat.
  std::string reachability = "system";
  static auto Fields() { return std::tuple{Field("reachability", &NetworkSettings::reachability)}; }
};

struct ServiceSettings {
  static constexpr const char* FILE_NAME = "services.json";

  int seed = 1;  // every random draw of the stand-ins follows from it
  AdSettings ads{};
  PublisherSettings publisher{};
  AnalyticsSettings analytics{};
  RemoteConfigSettings remoteConfig{};
  PerformanceSettings performance{};
  RemoteSettingsSettings remoteSettings{};
  HapticsSettings haptics{};
  ReviewSettings review{};
  SignInSettings signIn{};
  LinkSettings links{};
  NetworkSettings network{};

  static auto Fields() {
    return std::tuple{Field("seed", &ServiceSettings::seed),
                      Field("ads", &ServiceSettings::ads),
                      Field("publisher", &ServiceSettings::publisher),
                      Field("analytics", &ServiceSettings::analytics),
                      Field("remoteConfig", &ServiceSettings::remoteConfig),
                      Field("performance", &ServiceSettings::performance),
                      Field("remoteSettings", &ServiceSettings::remoteSettings),
                      Field("haptics", &ServiceSettings::haptics),
                      Field("review", &ServiceSettings::review),
                      Field("signIn", &ServiceSettings::signIn),
                      Field("links", &ServiceSettings::links),
                      Field("network", &ServiceSettings::network)};
  }

  // The file in the folder: written with the defaults when missing; a file that does not read
  // is logged and left as it is, and the defaults apply. Out-of-range numbers are clamped with a
  // warning.
  static ServiceSettings Load(const std::filesystem::path& dataFolder);
  // Clamps rates to [0, 1] and delays to 0 or more (negative "never" delays kept where allowed);
  // an unknown reachability word becomes "system".
  void Sanitise();
};

}  // namespace engine
