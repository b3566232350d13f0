#pragma once

#include <string>

namespace engine {

// Outcome of reading JSON: on failure, error names the parser position or the field path.
struct JsonResult {
  bool ok = false;
  std::string error;
};

}  // namespace engine
