#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ServiceValueTable.h"

namespace engine {

enum class RemoteConfigFetchStatus { None, InProgress, Succeeded, Failed };
enum class RemoteConfigFailureReason { None, Error, Throttled };

struct RemoteConfigFetchInfo {
  RemoteConfigFetchStatus status = RemoteConfigFetchStatus::None;
  RemoteConfigFailureReason failureReason = RemoteConfigFailureReason::None;
  std::string failureText;
  int64_t fetchTimeTicks = 0;  // UTC ticks of the last successful fetch; 0 before one
};

// The remote-configuration service: defaults, fetch (answered from the cache while it is younger
// than the given expiration), activation of the fetched values, typed reads of the active values
// (falling back to the defaults) and its own named events with at most one text parameter.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  virtual void SetDefaults(const ServiceValueTable& defaults, std::function<void()> onDone) = 0;
  virtual void Fetch(double cacheExpirationSeconds,
                     std::function<void(const RemoteConfigFetchInfo&)> onDone) = 0;
  virtual const RemoteConfigFetchInfo& LastFetchInfo() const = 0;
  // onDone gets whether newer fetched values became active.
  virtual void Activate(std::function<void(bool)> onDone) = 0;

  virtual bool HasValue(const std::string& key) const = 0;
  virtual std::vector<std::string> Keys() const = 0;
  // "true", "1", "yes", "on" (any case) and true read as true; everything else false.
  virtual bool GetBool(const std::string& key) const = 0;
  // Numbers, or texts that hold one; 0 otherwise.
  virtual double GetNumber(const std::string& key) const = 0;
  virtual std::string GetText(const std::string& key) const = 0;

  virtual void RecordEvent(const std::string& name) = 0;
  virtual void RecordEvent(const std::string& name, const std::string& parameterName,
                           const std::string& parameterValue) = 0;
};

}  // namespace engine
