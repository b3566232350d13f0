/*
 * Serves configuration values in layers: a successful fetch sets a copy of the settings' table
 * aside, Activate turns that copy into the active table, and lookups try the active table before
 * the defaults. Fetched values thus stay invisible to the getters until they are activated.
 * Answers to callers go through calls posted on the context. Values are looked up as text and
 * converted to a bool or number on each read.
 */
#include "engine/platform/LocalRemoteConfigService.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/WallClock.h"

namespace engine {
namespace {

const char* StatusName(RemoteConfigFetchStatus status) {
  switch (status) {
    case RemoteConfigFetchStatus::None:
      return "None";
    case RemoteConfigFetchStatus::InProgress:
      return "InProgress";
    case RemoteConfigFetchStatus::Succeeded:
      return "Succeeded";
    case RemoteConfigFetchStatus::Failed:
      return "Failed";
  }
  // Reached only by a value outside the enumerators; with no default label, compilers can warn
  // when a new enumerator is not handled.
  return "Unknown";
}

const char* ReasonName(RemoteConfigFailureReason reason) {
  switch (reason) {
    case RemoteConfigFailureReason::None:
      return "None";
    case RemoteConfigFailureReason::Error:
      return "Error";
    case RemoteConfigFailureReason::Throttled:
      return "Throttled";
  }
  return "Unknown";
}

}  // namespace

LocalRemoteConfigService::LocalRemoteConfigService(ServiceContext& serviceContext)
    : context(serviceContext), log(serviceContext.OpenLog("remote_config")) {}

LocalRemoteConfigService::~LocalRemoteConfigService() { context.Forget(this); }

void LocalRemoteConfigService::SetDefaults(const ServiceValueTable& values,
                                           std::function<void()> onDone) {
  log.Write("SetDefaults", {{"defaults", values.Values()}});
  // The whole table is replaced, not merged, and at once: lookups right after this call already
  // use it. Only the notice to the caller is posted.
  defaults = values;
  if (!onDone) return;
  context.Post(this, 0, [this, done = std::move(onDone)] {
    log.Write("DefaultsSet");
    done();
  });
}

void LocalRemoteConfigService::Fetch(double cacheExpirationSeconds,
                                     std::function<void(const RemoteConfigFetchInfo&)> onDone) {
  log.Write("Fetch", {{"cacheExpirationSeconds", cacheExpirationSeconds}});
  const int64_t now = WallClock::UtcNowTicks();
  // A time of 0 counts as no successful fetch yet. The comparison is strict: 30 seconds after a
  // success, an expiration of 60 is answered from the cache, while 30 or 0 fetches again.
  const bool cached = info.fetchTimeTicks != 0 &&
                      static_cast<double>(now - info.fetchTimeTicks) <
                          cacheExpirationSeconds * static_cast<double>(TimeSpan::TICKS_PER_SECOND);
  const double delay = cached ? 0.0 : context.Settings().remoteConfig.fetchDelaySeconds;
  if (!cached) info.status = RemoteConfigFetchStatus::InProgress;
  // Whether the cache answers is settled at the time of the request and captured; the outcome of a
  // real fetch is read from the settings only when the delay is over.
  context.Post(this, delay, [this, cached, done = std::move(onDone)] {
    if (!cached) {
      const RemoteConfigSettings& settings = context.Settings().remoteConfig;
      // Cleared first so that a success doesn't carry the text of an earlier failure.
      info.failureText.clear();
      if (settings.fetchStatus == "success") {
        info.status = RemoteConfigFetchStatus::Succeeded;
        info.failureReason = RemoteConfigFailureReason::None;
        // The cache period runs from completion, not from the request. Failures leave this time
        // and the fetched table alone, so they don't start a cache period and earlier values can
        // still be activated.
        info.fetchTimeTicks = WallClock::UtcNowTicks();
        fetched = settings.values;
      } else {
        if (settings.fetchStatus != "failure" && settings.fetchStatus != "throttled") {
          Log::Warning("[Services] remoteConfig.fetchStatus '" + settings.fetchStatus +
                       "' is not success, failure or throttled; the fetch fails");
        }
        info.status = RemoteConfigFetchStatus::Failed;
        info.failureReason = settings.fetchStatus == "throttled"
                                 ? RemoteConfigFailureReason::Throttled
                                 : RemoteConfigFailureReason::Error;
        info.failureText = settings.failureReason;
      }
    }
    log.Write("FetchCompleted", {{"status", StatusName(info.status)},
                                 {"failureReason", ReasonName(info.failureReason)},
                                 {"failureText", info.failureText},
                                 {"fromCache", cached}});
    // The callback gets a reference to the member itself, so a new uncached Fetch made inside it
    // changes the status it is looking at.
    if (done) done(info);
  });
}

void LocalRemoteConfigService::Activate(std::function<void(bool)> onDone) {
  log.Write("Activate");
  context.Post(this, 0, [this, done = std::move(onDone)] {
    // Checked when the posted call runs, so a fetch that completes between the request and this
    // point is included.
    const bool activated = fetched.has_value();
    if (activated) {
      active = std::move(fetched);
      // Moving out of an optional leaves it engaged. Without the reset, a second Activate would
      // report true and overwrite the active values with a moved-from table.
      fetched.reset();
    }
    log.Write("Activated", {{"activated", activated}});
    if (done) done(activated);
  });
}

std::optional<std::string> LocalRemoteConfigService::Lookup(const std::string& key) const {
  // The layers are resolved key by key: with defaults a=1, b=2 and an active b=3, a gives 1 and b
  // gives 3.
  if (active && active->Contains(key)) return active->GetAsText(key);
  return defaults.GetAsText(key);
}

bool LocalRemoteConfigService::HasValue(const std::string& key) const {
  return (active && active->Contains(key)) || defaults.Contains(key);
}

std::vector<std::string> LocalRemoteConfigService::Keys() const {
  std::vector<std::string> keys = defaults.Keys();
  if (active) {
    // Default keys come first, then those found only in the active table, so a key in both is not
    // added a second time.
    for (std::string& key : active->Keys()) {
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
    }
  }
  return keys;
}

bool LocalRemoteConfigService::GetBool(const std::string& key) const {
  const std::string text = Text::ToLower(Lookup(key).value_or(""));
  // Case is ignored, so "TRUE" and "On" count as true. A missing key and other text, such as "2",
  // give false.
  return text == "true" || text == "1" || text == "yes" || text == "on";
}

double LocalRemoteConfigService::GetNumber(const std::string& key) const {
  // A missing key and text that is no number both give 0, so callers who must tell a missing key
  // from a real 0 need HasValue.
  return Text::ParseDouble(Lookup(key).value_or("")).value_or(0.0);
}

std::string LocalRemoteConfigService::GetText(const std::string& key) const {
  return Lookup(key).value_or("");
}

void LocalRemoteConfigService::RecordEvent(const std::string& name) {
  log.Write("RecordEvent", {{"name", name}});
}

void LocalRemoteConfigService::RecordEvent(const std::string& name,
                                           const std::string& parameterName,
                                           const std::string& parameterValue) {
  log.Write("RecordEvent", {{"name", name}, {"parameters", {{parameterName, parameterValue}}}});
}

}  // namespace engine
