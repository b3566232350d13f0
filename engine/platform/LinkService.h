#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

// The link that started the application, and links that arrive while it runs.
class LinkService {
 public:
  virtual ~LinkService() = default;
  // Empty when the application was not started by a link.
  virtual const std::string& LaunchLink() const = 0;
  Event<const std::string&> OnLinkActivated;
};

}  // namespace engine
