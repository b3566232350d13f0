#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/LinkService.h"
#include "engine/platform/ServiceContext.h"

namespace engine {

// The launch link comes from the command line ("--link TEXT" or "--link=TEXT") or the environment
// variable VANTU_LAUNCH_LINK. A link arrives while the game runs when a file
// "<data>/services/incoming_link.txt" appears: its text is the link, and the file is removed once
// read. Anything there but a regular file is left alone. Links go to "links.jsonl".
class LocalLinkService : public LinkService {
 public:
  static constexpr const char* ENVIRONMENT_VARIABLE = "VANTU_LAUNCH_LINK";
  static constexpr const char* INCOMING_FILE = "incoming_link.txt";

  LocalLinkService(ServiceContext& context, std::string launchLink);
  ~LocalLinkService() override;
  LocalLinkService(const LocalLinkService&) = delete;
  LocalLinkService& operator=(const LocalLinkService&) = delete;

  const std::string& LaunchLink() const override { return launchLink; }
  const std::filesystem::path& IncomingFile() const { return incomingFile; }

  // The command line wins over the environment value (pass getenv's result, may be null).
  static std::string FindLaunchLink(const std::vector<std::string>& args,
                                    const char* environmentValue);

 private:
  void CheckIncoming();

  ServiceContext& context;
  ServiceEventLog log;
  std::string launchLink;
  std::filesystem::path incomingFile;
  double nextCheck = 0;
  bool warnedNotAFile = false;
};

}  // namespace engine
