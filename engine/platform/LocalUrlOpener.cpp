#include "engine/platform/LocalUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

extern char** environ;

namespace engine {

LocalUrlOpener::LocalUrlOpener(ServiceContext& serviceContext)
    : context(serviceContext), log(serviceContext.OpenLog("links")) {
  context.AddPoller(this, [this] { Reap(); });
}

LocalUrlOpener::~LocalUrlOpener() {
  context.Forget(this);
  // Openers hand the link over and exit at once; whatever still runs is left to the system.
  Reap();
}

bool LocalUrlOpener::IsAcceptable(const std::string& url) {
  constexpr std::string_view SCHEME = "https://";
  if (url.size() > MAX_URL_LENGTH || url.size() <= SCHEME.size()) return false;
  if (Text::ToLower(url.substr(0, SCHEME.size())) != SCHEME) return false;
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7F) return false;
  }
  // The host: at least one character before the path, query or fragment.
  const char first = url[SCHEME.size()];
  return first != '/' && first != '?' && first != '#';
}

bool LocalUrlOpener::OpenUrl(const std::string& url) {
  if (!IsAcceptable(url)) {
    Log::Error("[Services] refused to open '" + url + "': only plain https links are opened");
    log.Write("OpenUrlRefused", {{"url", url}});
    return false;
  }
  const std::string& opener = context.Settings().links.opener;
  // A bare name is looked up on PATH; anything else must be absolute, so the working folder
  // never decides which program gets the link.
  const bool bareName = !opener.empty() && opener.find('/') == std::string::npos;
  if (!bareName && !std::filesystem::path(opener).is_absolute()) {
    Log::Error("[Services] links.opener '" + opener +
               "' must be a program name or an absolute path; cannot open " + url);
    log.Write("OpenUrlFailed", {{"url", url}, {"opener", opener}, {"error", "bad opener"}});
    return false;
  }
  std::string program = opener;
  std::string link = url;
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Error("[Services] could not start '" + opener + "' to open " + url + ": " +
               std::strerror(error));
    log.Write("OpenUrlFailed", {{"url", url}, {"opener", opener}, {"error", std::strerror(error)}});
    return false;
  }
  children.push_back(pid);
  Log::Info("[Services] opening " + url + " with " + opener);
  log.Write("OpenUrl", {{"url", url}, {"opener", opener}});
  return true;
}

void LocalUrlOpener::Reap() {
  std::erase_if(children, [this](pid_t pid) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == 0) return false;
    if (done == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      Log::Warning("[Services] the link opener exited with a failure (status " +
                   std::to_string(status) + ")");
      log.Write("OpenerFailed", {{"status", status}});
    }
    return true;  // finished, or no longer ours to wait for
  });
}

}  // namespace engine
