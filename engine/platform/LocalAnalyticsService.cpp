/*
 * Turns analytics calls into named entries of an event log and answers configuration lookups from
 * the settings. Initialize posts one delayed task through the context; until it has run,
 * RemoteConfigText hands back the caller's default, and afterwards it reads the settings' table.
 * The recording methods don't look at the initialized flag, so events sent before Initialize are
 * logged too.
 */
#include "engine/platform/LocalAnalyticsService.h"

#include <cmath>

namespace engine {
namespace {

const char* ActionName(AnalyticsAdAction action) {
  switch (action) {
    case AnalyticsAdAction::Clicked:
      return "Clicked";
    case AnalyticsAdAction::Shown:
      return "Shown";
    case AnalyticsAdAction::ShowFailed:
      return "ShowFailed";
    case AnalyticsAdAction::RewardGranted:
      return "RewardGranted";
  }
  // Reached only by a value outside the listed cases, so the log still gets readable text.
  return "Unknown";
}

const char* TypeName(AnalyticsAdType type) {
  switch (type) {
    case AnalyticsAdType::Rewarded:
      return "Rewarded";
    case AnalyticsAdType::Interstitial:
      return "Interstitial";
    case AnalyticsAdType::Banner:
      return "Banner";
  }
  return "Unknown";
}

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(ServiceContext& serviceContext)
    : context(serviceContext), log(serviceContext.OpenLog("analytics")) {}

// The task posted by Initialize captures this and is registered under it, so it has to be dropped
// before the object goes.
LocalAnalyticsService::~LocalAnalyticsService() { context.Forget(this); }

void LocalAnalyticsService::Initialize() {
  // Written before the check, so a repeated call shows in the log yet posts no second task.
  log.Write("Initialize");
  if (initialized) return;
  initialized = true;
  const float delay = context.Settings().analytics.remoteConfigDelaySeconds;
  // With a negative delay the configuration never arrives and lookups keep giving defaults; a
  // delay of 0 still goes through Post.
  if (delay < 0) return;
  context.Post(this, delay, [this] {
    // Set before Raise, so a handler that looks up a value already gets the configured one.
    remoteConfigReady = true;
    log.Write("OnRemoteConfigReceived",
              {{"values", context.Settings().analytics.remoteConfig.Values()}});
    OnRemoteConfigReceived.Raise();
  });
}

void LocalAnalyticsService::RecordDesignEvent(const std::string& eventId,
                                              std::optional<float> value) {
  // Without a value the field is left out, which keeps "no value" distinct from 0 in the log.
  nlohmann::ordered_json fields{{"eventId", eventId}};
  // JSON has no NaN; the text form keeps what the game sent.
  if (value) {
    if (std::isfinite(*value)) {
      fields["value"] = *value;
    } else {
      fields["value"] = std::isnan(*value) ? "NaN" : (*value > 0 ? "Infinity" : "-Infinity");
    }
  }
  log.Write("RecordDesignEvent", fields);
}

void LocalAnalyticsService::RecordAdEvent(AnalyticsAdAction action, AnalyticsAdType type,
                                          const std::string& adNetwork,
                                          const std::string& placement) {
  log.Write("RecordAdEvent", {{"action", ActionName(action)},
                              {"adType", TypeName(type)},
                              {"adNetwork", adNetwork},
                              {"placement", placement}});
}

void LocalAnalyticsService::SetFirstCustomDimension(const std::string& dimension) {
  log.Write("SetFirstCustomDimension", {{"dimension", dimension}});
}

void LocalAnalyticsService::RecordImpression(const AdImpression& impression) {
  log.Write("RecordImpression", {{"adUnit", impression.adUnit},
                                 {"placement", impression.placement},
                                 {"adNetwork", impression.adNetwork},
                                 {"revenue", impression.revenue}});
}

std::string LocalAnalyticsService::RemoteConfigText(const std::string& key,
                                                    const std::string& defaultValue) const {
  if (!remoteConfigReady) return defaultValue;
  // A key the table can't supply falls back to the default as well.
  return context.Settings().analytics.remoteConfig.GetAsText(key).value_or(defaultValue);
}

}  // namespace engine
