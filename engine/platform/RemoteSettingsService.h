#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

// The engine's remote settings: int values by key that arrive (OnUpdated) some time after start.
class RemoteSettingsService {
 public:
  virtual ~RemoteSettingsService() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key, int defaultValue) const = 0;

  Event<> OnUpdated;
};

}  // namespace engine
