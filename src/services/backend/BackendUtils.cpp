/*
 * Decides which addresses may be posted to, sets the limits of an exchange and converts between
 * backend numbers and the game's. PostJson is where these meet: it first asks IsAllowedAddress,
 * which gets the host from HostOf and leaves plain http to IsLoopback, and only then fetches the
 * engine's HTTP client. A refused address therefore ends in a null request before the client is
 * touched.
 */
#include "src/services/backend/BackendUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "src/foundation/Utils.h"

namespace game {
namespace {

constexpr const char* TAG = "[Backend] ";

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because std::tolower is undefined for a negative char, which a
  // byte above 127 can be.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The host of scheme://[userinfo@]host[:port][/...], lower case; brackets kept for IPv6.
std::string HostOf(std::string_view afterScheme) {
  const std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
  // What stands before the last @ is userinfo, not the host: localhost@other:80 gives other.
  const size_t at = authority.rfind('@');
  const std::string_view hostAndPort =
      at == std::string_view::npos ? authority : authority.substr(at + 1);
  // An IPv6 host has colons of its own, so it ends at the bracket. Without a closing one, npos + 1
  // wraps to 0 and the host is empty, which IsAllowedAddress refuses.
  if (!hostAndPort.empty() && hostAndPort.front() == '[') {
    return Lower(hostAndPort.substr(0, hostAndPort.find(']') + 1));
  }
  return Lower(hostAndPort.substr(0, hostAndPort.find(':')));
}

bool IsLoopback(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  // 127.0.0.0/8 written as four decimal parts.
  if (!host.starts_with("127.")) return false;
  int parts = 0;
  size_t start = 0;
  // With <=, a trailing dot still yields an empty last part, which is refused. After the final
  // part start is size + 1, which ends the loop.
  while (start <= host.size()) {
    size_t end = host.find('.', start);
    if (end == std::string::npos) end = host.size();
    const std::string_view part = std::string_view(host).substr(start, end - start);
    // Length and digits are checked before std::stoi, so it can neither throw nor overflow.
    if (part.empty() || part.size() > 3 ||
        !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        std::stoi(std::string(part)) > 255) {
      return false;
    }
    ++parts;
    start = end + 1;
  }
  return parts == 4;
}

}  // namespace

engine::HttpOptions BackendUtils::HttpOptions() {
  engine::HttpOptions options;
  options.timeoutSeconds = TIMEOUT_SECONDS;
  options.connectTimeoutSeconds = CONNECT_TIMEOUT_SECONDS;
  options.maxResponseBytes = MAX_ANSWER_BYTES;
  return options;
}

bool BackendUtils::IsAllowedAddress(std::string_view url) {
  const std::string scheme = Lower(url.substr(0, url.find("://")));
  if (url.find("://") == std::string_view::npos) return false;
  const std::string host = HostOf(url.substr(url.find("://") + 3));
  if (host.empty()) return false;
  if (scheme == "https") return true;
  return scheme == "http" && IsLoopback(host);
}

engine::HttpRequestPtr BackendUtils::PostJson(const std::string& url, const std::string& json,
                                              const engine::HttpOptions& options) {
  if (!IsAllowedAddress(url)) {
    engine::Log::Error(std::string(TAG) + "refused to post to " + url +
                       ": only https addresses, or plain http to this machine");
    return nullptr;
  }
  engine::HttpClient& http = engine::Engine::Require().GetOrAddSystem<engine::HttpClient>();
  return http.Post(url, json, CONTENT_TYPE, {}, options);
}

std::optional<std::string> BackendUtils::GenerateUniqueID() { return Utils::GenerateUniqueID(); }

BackendUtils::BackendLevel BackendUtils::ConvertBackendLevelID(int trackID) {
  // 1007 gives level 7 as a challenge and 1000 gives level 0, while 999 stays an ordinary 999.
  if (trackID >= CHALLENGE_TRACK_BASE) return {trackID - CHALLENGE_TRACK_BASE, true};
  return {trackID, false};
}

int BackendUtils::GetLeaderboardPercent(int position, int raceCount) {
  if (raceCount <= 0 || position < 0 || position > raceCount) return -1;
  // Multiplied in 64 bits, as position * 100 leaves the int range above about 21.4 million.
  // Position 3 of 7 gives 300 / 7 = 42.
  return static_cast<int>(static_cast<int64_t>(position) * 100 / raceCount);
}

}  // namespace game
