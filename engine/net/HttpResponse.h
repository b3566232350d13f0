#pragma once

#include <string>

namespace engine {

// Why a request got no usable answer. An answer with an error status (404, 500 ...) is not an
// error here: it comes back with HttpError::None and its status.
enum class HttpError {
  None,
  Timeout,
  CannotResolve,
  CannotConnect,
  BadUrl,
  TooLarge,
  Cancelled,
  Transfer,
};

const char* HttpErrorName(HttpError error);

struct HttpResponse {
  // The answer's status code; 0 when no answer arrived.
  long status = 0;
  // The answer body as received (bytes; text bodies are UTF-8).
  std::string body;
  HttpError error = HttpError::None;
  // Details of a failure for the log.
  std::string errorText;

  bool Succeeded() const { return error == HttpError::None && status >= 200 && status < 300; }
};

}  // namespace engine
