#pragma once

#include "engine/platform/RemoteSettingsService.h"
#include "engine/platform/ServiceContext.h"

namespace engine {

// The settings' "values" table, known from the update the settings' delay after creation.
// Updates go to "remote_settings.jsonl".
class LocalRemoteSettingsService : public RemoteSettingsService {
 public:
  explicit LocalRemoteSettingsService(ServiceContext& context);
  ~LocalRemoteSettingsService() override;
  LocalRemoteSettingsService(const LocalRemoteSettingsService&) = delete;
  LocalRemoteSettingsService& operator=(const LocalRemoteSettingsService&) = delete;

  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int defaultValue) const override;

 private:
  ServiceContext& context;
  ServiceEventLog log;
  bool updated = false;
};

}  // namespace engine
