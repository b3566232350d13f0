#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/AdMediation.h"

namespace engine {

enum class AnalyticsAdAction { Shown, ShowFailed, Clicked, RewardGranted };
enum class AnalyticsAdType { Rewarded, Interstitial, Banner };

// The analytics SDK: design events (ids joined with ':') with an optional value, ad events, a
// custom dimension, impression revenue, and remote-configuration texts that arrive some time after
// start-up (OnRemoteConfigReceived).
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void Initialize() = 0;
  virtual void RecordDesignEvent(const std::string& eventId, std::optional<float> value) = 0;
  virtual void RecordAdEvent(AnalyticsAdAction action, AnalyticsAdType type,
                             const std::string& adNetwork, const std::string& placement) = 0;
  virtual void SetFirstCustomDimension(const std::string& dimension) = 0;
  virtual void RecordImpression(const AdImpression& impression) = 0;
  virtual bool HasRemoteConfig() const = 0;
  // defaultValue when not ready or the key is missing.
  virtual std::string RemoteConfigText(const std::string& key,
                                       const std::string& defaultValue) const = 0;

  Event<> OnRemoteConfigReceived;
};

}  // namespace engine
