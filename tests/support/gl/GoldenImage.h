#pragma once

#include <filesystem>
#include <string>

#include "engine/math/Color32.h"
#include "engine/resources/Texture2D.h"

namespace engine::testing {

// Committed reference pictures of the drawing tests.
class GoldenImage {
 public:
  // Compares with <folder>/<name>.png (folder relative to the source tree).
  // VANTU_UPDATE_GOLDENS=1 rewrites the file instead (look at it before committing). A mismatch
  // leaves <name>.actual.png in the system temp folder.
  static void ExpectMatches(const Texture2D& image, const std::filesystem::path& folder,
                            const std::string& name);
  static bool Near(Color32 actual, Color32 expected, int tolerance);
};

}  // namespace engine::testing
