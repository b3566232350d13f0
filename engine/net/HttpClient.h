#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class Engine;

struct HttpOptions {
  // The whole exchange, connection included. Every request has a limit so nothing waits forever;
  // a value of 0 or less is a programming error and gets the default (logged).
  float timeoutSeconds = 30;
  float connectTimeoutSeconds = 10;
  // The answer is buffered in memory; a larger one fails with HttpError::TooLarge.
  size_t maxResponseBytes = size_t{64} << 20;
};

// HTTP and HTTPS requests run on a worker thread; their answers are delivered on the main thread
// at the start of a frame (the poll-input step), before any Update, so callbacks and routines see
// them in the same frame. Redirects are not followed: a caller sees the 3xx answer. Requests
// still running when the client goes (engine shutdown, or OnApplicationQuit) are cancelled without
// callbacks.
class HttpClient final : public EngineSystem {
 public:
  explicit HttpClient(Engine& engine);
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  SystemOrder FrameOrder() const override { return SystemOrder::Http; }

  // Sends the whole body with its length (not chunked) under the given Content-Type.
  HttpRequestPtr Post(std::string url, std::string body, std::string contentType,
                      HttpRequest::Callback callback = {}, const HttpOptions& options = {});
  HttpRequestPtr Get(std::string url, HttpRequest::Callback callback = {},
                     const HttpOptions& options = {});

  size_t InFlightCount() const { return inFlight.size(); }
  // Every running request ends as cancelled, without callbacks.
  void CancelAll();

  void OnPollInput() override;
  void OnApplicationQuit() override;

 private:
  friend class HttpRequest;
  struct Worker;

  HttpRequestPtr Start(std::string method, std::string url, std::string body,
                       std::string contentType, HttpRequest::Callback callback,
                       const HttpOptions& options);
  void Cancel(HttpRequest& request);

  std::unique_ptr<Worker> worker;
  std::map<uint64_t, HttpRequestPtr> inFlight;
  uint64_t nextId = 1;
};

}  // namespace engine
