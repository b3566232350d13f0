/*
 * Maps each error code to a fixed text; the return after the switch answers for values that match
 * no enumerator.
 */
#include "engine/crypto/CryptoResult.h"

namespace engine {

const char* CryptoErrorName(CryptoError error) {
  switch (error) {
    case CryptoError::None:
      return "none";
    case CryptoError::BadBase64:
      return "bad Base64";
    case CryptoError::BadFinalBlock:
      return "bad final block";
    case CryptoError::BadKey:
      return "bad key";
    case CryptoError::Library:
      return "library failure";
  }
  return "unknown";
}

}  // namespace engine
