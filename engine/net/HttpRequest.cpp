#include "engine/net/HttpRequest.h"

#include "engine/net/HttpClient.h"

namespace engine {

HttpRequest::HttpRequest(HttpClient* owner, uint64_t requestId, std::string requestMethod,
                         std::string requestUrl, Callback onDone)
    : client(owner),
      id(requestId),
      method(std::move(requestMethod)),
      url(std::move(requestUrl)),
      callback(std::move(onDone)) {}

void HttpRequest::Abort() {
  if (done) return;
  client->Cancel(*this);
}

void HttpRequest::Finish(HttpResponse answer) {
  response = std::move(answer);
  done = true;
  client = nullptr;
  // A callback may hold the request itself; dropping it breaks that cycle.
  callback = nullptr;
}

}  // namespace engine
