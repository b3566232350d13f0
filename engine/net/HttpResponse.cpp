/*
 * Turns an HttpError into a short fixed phrase, which the HTTP client puts in its log warnings.
 */
#include "engine/net/HttpResponse.h"

namespace engine {

const char* HttpErrorName(HttpError error) {
  switch (error) {
    case HttpError::None:
      return "none";
    case HttpError::Timeout:
      return "timed out";
    case HttpError::CannotResolve:
      return "cannot resolve host";
    case HttpError::CannotConnect:
      return "cannot connect";
    case HttpError::BadUrl:
      return "bad url";
    case HttpError::TooLarge:
      return "answer too large";
    case HttpError::Cancelled:
      return "cancelled";
    case HttpError::Transfer:
      return "transfer failed";
  }
  // Reached only by a value that matches no enumerator, since each one returns above.
  return "unknown";
}

}  // namespace engine
