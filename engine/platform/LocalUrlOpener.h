#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/platform/ServiceContext.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

// Hands https links to the system's opener program (settings "links.opener": a program name
// found on PATH or an absolute path) with posix_spawn: no shell ever sees the link. Anything that
// is not a plain https link is refused. Links go to "links.jsonl".
class LocalUrlOpener : public UrlOpener {
 public:
  static constexpr size_t MAX_URL_LENGTH = 2048;

  explicit LocalUrlOpener(ServiceContext& context);
  ~LocalUrlOpener() override;
  LocalUrlOpener(const LocalUrlOpener&) = delete;
  LocalUrlOpener& operator=(const LocalUrlOpener&) = delete;

  bool OpenUrl(const std::string& url) override;

  // An https link with a host and no spaces or control characters.
  static bool IsAcceptable(const std::string& url);
  size_t RunningOpeners() const { return children.size(); }

 private:
  void Reap();

  ServiceContext& context;
  ServiceEventLog log;
  std::vector<pid_t> children;
};

}  // namespace engine
