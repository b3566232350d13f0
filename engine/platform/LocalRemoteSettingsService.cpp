/*
 * Hides the configured values until a single delayed update, posted by the constructor, has run;
 * before that each lookup behaves as if the table were empty.
 */
#include "engine/platform/LocalRemoteSettingsService.h"

#include <limits>

namespace engine {

LocalRemoteSettingsService::LocalRemoteSettingsService(ServiceContext& serviceContext)
    : context(serviceContext), log(serviceContext.OpenLog("remote_settings")) {
  const float delay = context.Settings().remoteSettings.updateDelaySeconds;
  // A negative delay means the update never comes, so callers keep getting their defaults.
  if (delay < 0) return;
  context.Post(this, delay, [this] {
    // Set before the event so that listeners can already read the new values.
    updated = true;
    log.Write("OnUpdated", {{"values", context.Settings().remoteSettings.values.Values()}});
    OnUpdated.Raise();
  });
}

LocalRemoteSettingsService::~LocalRemoteSettingsService() { context.Forget(this); }

bool LocalRemoteSettingsService::HasKey(const std::string& key) const {
  return updated && context.Settings().remoteSettings.values.Contains(key);
}

int LocalRemoteSettingsService::GetInt(const std::string& key, int defaultValue) const {
  if (!updated) return defaultValue;
  auto value = context.Settings().remoteSettings.values.GetInt(key);
  // A value beyond int's range is treated like a missing one.
  if (!value || *value < std::numeric_limits<int>::min() ||
      *value > std::numeric_limits<int>::max()) {
    return defaultValue;
  }
  return static_cast<int>(*value);
}

}  // namespace engine
