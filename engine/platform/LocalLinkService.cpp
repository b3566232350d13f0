#include "engine/platform/LocalLinkService.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"

namespace engine {

LocalLinkService::LocalLinkService(ServiceContext& serviceContext, std::string link)
    : context(serviceContext),
      log(serviceContext.OpenLog("links")),
      launchLink(Text::Trim(link)),
      incomingFile(serviceContext.DataFolder() / "services" / INCOMING_FILE) {
  if (!launchLink.empty()) log.Write("LaunchLink", {{"link", launchLink}});
  nextCheck = context.Now();
  context.AddPoller(this, [this] { CheckIncoming(); });
}

LocalLinkService::~LocalLinkService() { context.Forget(this); }

std::string LocalLinkService::FindLaunchLink(const std::vector<std::string>& args,
                                             const char* environmentValue) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--link" && i + 1 < args.size()) return args[i + 1];
    if (Text::StartsWith(args[i], "--link=")) return args[i].substr(7);
  }
  return environmentValue ? std::string(environmentValue) : std::string();
}

void LocalLinkService::CheckIncoming() {
  if (context.Now() + TimeState::TOLERANCE < nextCheck) return;
  nextCheck = context.Now() + context.Settings().links.checkIntervalSeconds;
  // Only a file is ours to read and remove: a folder or a link under that name is the player's,
  // left alone with one warning for as long as it stays.
  if (!Files::IsRegularFile(incomingFile)) {
    const bool present = Files::Exists(incomingFile);
    if (present && !warnedNotAFile) {
      Log::Warning("[Services] " + incomingFile.string() +
                   " is not a regular file; it is left alone and no link is read from it");
    }
    warnedNotAFile = present;
    return;
  }
  warnedNotAFile = false;
  auto text = Files::ReadAllText(incomingFile);
  // Removed even when unreadable, or a bad file would be retried every second for ever.
  Files::Delete(incomingFile);
  if (!text) return;
  const std::string link = Text::Trim(*text);
  if (link.empty()) {
    Log::Warning("[Services] " + incomingFile.string() + " held no link");
    return;
  }
  log.Write("OnLinkActivated", {{"link", link}});
  OnLinkActivated.Raise(link);
}

}  // namespace engine
