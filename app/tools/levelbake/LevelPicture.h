#pragma once

#include <filesystem>
#include <string>

namespace vantu {

// A picture of a baked level as the game loads it: its template from the output folder (searched
// before the other content roots), initialised under its world, seen straight down on a map-like
// scale that fits the whole course, +z up the picture. 0 when written, 1 otherwise (logged).
int WriteLevelPicture(const std::filesystem::path& out, const std::string& resource,
                      const std::filesystem::path& picture);

}  // namespace vantu
