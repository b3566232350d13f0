#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpResponse.h"

namespace engine {

class HttpClient;

// One request started by HttpClient. Main thread only: its state changes only when the client
// delivers the answer during a frame, so a routine can simply wait for IsDone().
class HttpRequest {
 public:
  using Callback = std::function<void(const HttpRequest&)>;

  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const std::string& GetMethod() const { return method; }
  const std::string& GetUrl() const { return url; }
  bool IsDone() const { return done; }
  // Valid once done.
  const HttpResponse& GetResponse() const { return response; }

  // Stops the transfer; the request is then done with HttpError::Cancelled and its callback is
  // never called. No effect once done.
  void Abort();

 private:
  friend class HttpClient;
  HttpRequest(HttpClient* owner, uint64_t id, std::string method, std::string url,
              Callback callback);
  // Marks the request done. Callbacks are the client's business: it calls them after this.
  void Finish(HttpResponse answer);

  HttpClient* client;
  uint64_t id;
  std::string method;
  std::string url;
  Callback callback;
  bool done = false;
  HttpResponse response;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

}  // namespace engine
