#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

class HttpClient;

struct BundleDownloadResult {
  bool saved = false;
  // The answer's status; 0 without an answer.
  long status = 0;
  HttpError error = HttpError::None;
  std::string errorText;
};

// Fetches a bundle file over HTTP into a local file, to be opened with ContentBundle.
class BundleDownload {
 public:
  using Callback = std::function<void(const BundleDownloadResult&)>;

  // GETs the url with the time-out; a 200 answer is written unchanged (and atomically) to file,
  // creating its folder. Any other answer or a failed exchange writes nothing and leaves an
  // existing file alone. The callback runs on the main thread during a frame (never when the
  // returned request is aborted).
  static HttpRequestPtr Start(HttpClient& http, std::string url, std::filesystem::path file,
                              float timeoutSeconds, Callback callback);
};

}  // namespace engine
