/*
 * Starts an HTTP GET whose completion handler writes a 200 answer to a local file and then reports
 * to the caller. The handler owns the path and the callback, so both outlive Start.
 */
#include "engine/bundles/BundleDownload.h"

#include <span>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"

namespace engine {

HttpRequestPtr BundleDownload::Start(HttpClient& http, std::string url, std::filesystem::path file,
                                     float timeoutSeconds, Callback callback) {
  HttpOptions options;
  options.timeoutSeconds = timeoutSeconds;
  auto done = [file = std::move(file), callback = std::move(callback)](const HttpRequest& request) {
    const HttpResponse& response = request.GetResponse();
    BundleDownloadResult result{false, response.status, response.error, response.errorText};
    if (response.error == HttpError::None && response.status == 200) {
      std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(response.body.data()),
                                     response.body.size());
      const std::filesystem::path folder = file.parent_path();
      // A bare file name has no folder to create. If creating the folder fails, the write is not
      // tried.
      result.saved =
          (folder.empty() || Files::CreateFolder(folder)) && Files::WriteAllBytes(file, bytes);
      if (result.saved) {
        Log::Info("[Bundles] " + request.GetUrl() + " saved as " + file.string());
      } else {
        // The exchange itself succeeded here, so error stays None and status 200; only saved shows
        // the failure.
        result.errorText = "cannot write " + file.string();
      }
    }
    if (callback) callback(result);
  };
  return http.Get(std::move(url), std::move(done), options);
}

}  // namespace engine
