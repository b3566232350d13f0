/*
 * Declares an analytics service that logs what it is told and whose configuration becomes readable
 * once a delayed task has set a flag.
 */
#pragma once

#include "engine/platform/AnalyticsService.h"
#include "engine/platform/ServiceContext.h"

namespace engine {

// Writes every event to "analytics.jsonl"; its remote configuration is the settings' table,
// arriving the settings' delay after initialisation.
class LocalAnalyticsService : public AnalyticsService {
 public:
  // The context is held by reference and used again in the destructor, so it must outlive this
  // object.
  explicit LocalAnalyticsService(ServiceContext& context);
  ~LocalAnalyticsService() override;
  // Copying is barred: the delayed task is bound to this object's address.
  LocalAnalyticsService(const LocalAnalyticsService&) = delete;
  LocalAnalyticsService& operator=(const LocalAnalyticsService&) = delete;

  void Initialize() override;
  void RecordDesignEvent(const std::string& eventId, std::optional<float> value) override;
  void RecordAdEvent(AnalyticsAdAction action, AnalyticsAdType type, const std::string& adNetwork,
                     const std::string& placement) override;
  void SetFirstCustomDimension(const std::string& dimension) override;
  void RecordImpression(const AdImpression& impression) override;
  // Once true it stays true, as nothing resets the flag.
  bool HasRemoteConfig() const override { return remoteConfigReady; }
  std::string RemoteConfigText(const std::string& key,
                               const std::string& defaultValue) const override;

 private:
  ServiceContext& context;
  ServiceEventLog log;
  // Keeps a second Initialize from posting the configuration task again.
  bool initialized = false;
  bool remoteConfigReady = false;
};

}  // namespace engine
