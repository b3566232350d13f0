#pragma once

#include "engine/platform/RemoteConfigService.h"
#include "engine/platform/ServiceContext.h"

namespace engine {

// Fetches the settings' "values" table after the settings' delay, or fails or is throttled as the
// settings' "fetchStatus" says. Calls, answers and events go to "remote_config.jsonl".
class LocalRemoteConfigService : public RemoteConfigService {
 public:
  explicit LocalRemoteConfigService(ServiceContext& context);
  ~LocalRemoteConfigService() override;
  LocalRemoteConfigService(const LocalRemoteConfigService&) = delete;
  LocalRemoteConfigService& operator=(const LocalRemoteConfigService&) = delete;

  void SetDefaults(const ServiceValueTable& defaults, std::function<void()> onDone) override;
  void Fetch(double cacheExpirationSeconds,
             std::function<void(const RemoteConfigFetchInfo&)> onDone) override;
  const RemoteConfigFetchInfo& LastFetchInfo() const override { return info; }
  void Activate(std::function<void(bool)> onDone) override;

  bool HasValue(const std::string& key) const override;
  std::vector<std::string> Keys() const override;
  bool GetBool(const std::string& key) const override;
  double GetNumber(const std::string& key) const override;
  std::string GetText(const std::string& key) const override;

  void RecordEvent(const std::string& name) override;
  void RecordEvent(const std::string& name, const std::string& parameterName,
                   const std::string& parameterValue) override;

 private:
  std::optional<std::string> Lookup(const std::string& key) const;

  ServiceContext& context;
  ServiceEventLog log;
  ServiceValueTable defaults;
  std::optional<ServiceValueTable> fetched;  // newer than the active values until activated
  std::optional<ServiceValueTable> active;
  RemoteConfigFetchInfo info;
};

}  // namespace engine
