#pragma once

#include <string>

namespace engine {

// Opens an external link with the system (the browser).
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False (logged) when the link is refused or the system could not be asked.
  virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
